#include "ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace vkr {

namespace {

void writeAllTo(int fd, std::span<const std::uint8_t> bytes, const std::string& path)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t r = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            throw systemError(path, errno);
        }
        done += static_cast<std::size_t>(r);
    }
    if (::fsync(fd) != 0)
        throw systemError(path, errno);
}

} // namespace

void replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, const std::string& tempPath)
{
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        throw systemError(tempPath, errno);
    try {
        writeAllTo(fd, bytes, tempPath);
    } catch (...) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        throw systemError(tempPath, err);
    }
    if (std::rename(tempPath.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        throw systemError(path, err);
    }
}

} // namespace vkr
