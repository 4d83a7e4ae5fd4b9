/*
 * Gathers export output in memory and passes it to the file in blocks of 64 KB or more; only a
 * completed finish lets the file outlive the object.
 */
#include "ScratchFile.h"

#include "ExportError.h"

namespace vkr {

ScratchFile::ScratchFile(std::string path) : path_(std::move(path))
{
    try {
        removeFile(path_);
        file_ = FileHandle::open(path_, FileHandle::Write | FileHandle::Create | FileHandle::Truncate, 0644);
    } catch (const FileError& e) {
        throw toExportError(e);
    }
    buffer_.reserve(FlushAt * 2);
}

ScratchFile::~ScratchFile()
{
    // Still open means finish did not close it. The handle is released first, then the file is
    // deleted.
    if (file_.isOpen()) {
        file_ = FileHandle();
        discardFile(path_);
    }
}

void ScratchFile::append(std::string_view bytes)
{
    buffer_.append(bytes);
    if (buffer_.size() >= FlushAt)
        flush();
}

void ScratchFile::flush()
{
    file_.writeAll(buffer_);
    buffer_.clear();
}

void ScratchFile::finish()
{
    flush();
    try {
        file_.close();
    } catch (const FileError& e) {
        discardFile(path_);
        throw toExportError(e);
    }
}

} // namespace vkr
