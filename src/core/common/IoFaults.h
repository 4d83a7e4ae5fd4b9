#pragma once
// One hook in front of every step that changes a file on disk, so that a test
// can make the n-th write to a named file fail, or end the process at a chosen
// step of a rewrite and check what a crash there leaves behind. Production
// code installs nothing; the cost is one empty-function check per step.

#include <functional>
#include <string>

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

// Installs hook (an empty one removes it); returns the one it replaces.
FaultHook setFaultHook(FaultHook hook);

// What the installed hook says of this step; 0 without a hook.
int injectedFault(Step step, const std::string& path);

// Restores the previous hook when it goes out of scope.
class ScopedFaultHook {
public:
    explicit ScopedFaultHook(FaultHook hook) : previous_(setFaultHook(std::move(hook))) {}
    ~ScopedFaultHook() { setFaultHook(std::move(previous_)); }
    ScopedFaultHook(const ScopedFaultHook&) = delete;
    ScopedFaultHook& operator=(const ScopedFaultHook&) = delete;

private:
    FaultHook previous_;
};

} // namespace vkr::io
