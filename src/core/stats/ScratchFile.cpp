#include "ScratchFile.h"

#include "ExportError.h"

#include "common/ReplaceFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vkr {

namespace {
constexpr std::size_t FlushAt = 1 << 16;
}

ScratchFile::ScratchFile(std::string path) : path_(std::move(path))
{
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT)
        throw systemExportError(errno);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw systemExportError(errno);
    buffer_.reserve(FlushAt * 2);
}

ScratchFile::~ScratchFile()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(path_.c_str());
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
    writeFdBytes(fd_, buffer_);
    buffer_.clear();
}

void ScratchFile::finish()
{
    flush();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(path_.c_str());
        throw systemExportError(err);
    }
}

} // namespace vkr
