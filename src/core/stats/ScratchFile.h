#pragma once
// The export scratch file while a writer fills it: any stale file of the
// name is deleted, the new one is written through a buffer, and a writer that
// stops early leaves neither an open file nor a half-written one behind.

#include "common/FileIo.h"

#include <string>
#include <string_view>

namespace vkr {

class ScratchFile {
public:
    // Deletes a file of that name and creates the file afresh; throws
    // ExportError.
    explicit ScratchFile(std::string path);
    // Not finished: closes and removes the file.
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    void append(std::string_view bytes);  // may throw FileError
    // Runs build(bytes) to append straight to the buffered bytes, so that a
    // writer's lines are built in place rather than apart and then copied.
    template <class Build>
    void appendBuilt(Build&& build)
    {
        build(buffer_);
        if (buffer_.size() >= FlushAt)
            flush();
    }
    // Writes what is buffered and closes the file; throws ExportError or
    // FileError.
    void finish();
    const std::string& path() const { return path_; }

private:
    static constexpr std::size_t FlushAt = 1 << 16;
    void flush();
    std::string path_;
    std::string buffer_;
    FileHandle file_;
};

} // namespace vkr

#include "stats/ExportError.h"

namespace vkr {

// Runs fill(file) on a fresh scratch file at path and closes it; every
// failure comes out as ExportError with the scratch file removed.
template <class Fill>
int writeScratchFile(const std::string& path, Fill&& fill)
{
    try {
        ScratchFile file(path);
        const int count = fill(file);
        file.finish();
        return count;
    } catch (const std::exception& e) {
        throw toExportError(e);
    }
}

} // namespace vkr
