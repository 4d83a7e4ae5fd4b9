#pragma once
// One hook in front of every step that changes a file on disk, so that a test
// can make the n-th write to a named file fail, or end the process at a chosen
// step of a rewrite and check what a crash there leaves behind. Production
// code installs nothing; the cost is one empty-function check per step.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vkr::io {

enum class Step {
    Write,     // bytes written to a file (a record, a range, a whole file)
    Flush,     // a file's contents pushed to the disk
    FlushDir,  // a folder flushed so that renames and removals in it last
    Rename,    // a file renamed over another
    Remove,    // a file removed
    Truncate,  // a file cut or extended
    MakeDir,   // a folder created (each missing folder of a path on its own)
};

// Called before the step is taken with the file's path. Returns 0 to let the
// step go ahead, or an errno value: the step then fails with that error as if
// the system had refused it. A crash test ends the process from inside it.
using FaultHook = std::function<int(Step step, const std::string& path)>;

// What a Write or Truncate step does to the file's bytes, for a hook that
// follows them (a power-cut test keeps what a write not yet flushed may
// leave on the disk): a Write puts pieces, in order, at offset; a Truncate
// (an open that empties the file too) makes offset the file's length.
// Other steps carry nothing.
struct StepData {
    std::int64_t offset = 0;
    std::span<const std::string_view> pieces;
};

// The same hook, told the step's data as well.
using DataFaultHook = std::function<int(Step step, const std::string& path, const StepData& data)>;

// Installs hook (an empty one removes it); returns the one it replaces,
// whichever kind that was, to be put back with setDataFaultHook.
DataFaultHook setFaultHook(FaultHook hook);
DataFaultHook setDataFaultHook(DataFaultHook hook);

// Whether a hook is installed: a step's data is gathered only then.
bool faultHookInstalled();

// What the installed hook says of this step; 0 without a hook.
int injectedFault(Step step, const std::string& path, const StepData& data = {});

// Restores the previous hook when it goes out of scope.
class ScopedFaultHook {
public:
    explicit ScopedFaultHook(FaultHook hook) : previous_(setFaultHook(std::move(hook))) {}
    ~ScopedFaultHook() { setDataFaultHook(std::move(previous_)); }
    ScopedFaultHook(const ScopedFaultHook&) = delete;
    ScopedFaultHook& operator=(const ScopedFaultHook&) = delete;

private:
    DataFaultHook previous_;
};

} // namespace vkr::io
