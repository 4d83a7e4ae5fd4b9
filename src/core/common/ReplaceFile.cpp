#include "ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vkr {

namespace {

[[noreturn]] void fail(int err, const std::string& path)
{
    throw std::system_error(err, std::generic_category(), path);
}

// Removes the temporary file unless the rename took it.
struct TempGuard {
    std::string path;
    bool keep = false;
    ~TempGuard()
    {
        if (!keep)
            ::unlink(path.c_str());
    }
};

FileError errorFor(const std::string& path, int err)
{
    FileError::Kind kind = FileError::Kind::Io;
    if (err == EACCES || err == EPERM || err == EROFS)
        kind = FileError::Kind::NoAccess;
    else if (err == ENOENT)
        kind = FileError::Kind::NotFound;
    return FileError(kind, path, std::strerror(err));
}

void writeAllTo(int fd, std::span<const std::uint8_t> bytes, const std::string& path)
{
    try {
        writeFdBytes(fd, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::system_error& e) {
        throw errorFor(path, e.code().value());
    }
    if (::fsync(fd) != 0)
        throw errorFor(path, errno);
}

} // namespace

void replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, const std::string& tempPath)
{
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        throw errorFor(tempPath, errno);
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
        throw errorFor(tempPath, err);
    }
    if (std::rename(tempPath.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        throw errorFor(path, err);
    }
}

void writeFdBytes(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            fail(errno, {});
        }
        done += static_cast<std::size_t>(w);
    }
}

void replaceFile(const std::string& target, const std::function<void(const std::string&)>& write)
{
    const auto slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string pattern = (slash == std::string::npos ? std::string() : dir) + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        fail(errno, target);
    TempGuard guard{pattern};
    // The new file takes the old one's permissions, or the usual ones.
    struct stat st {};
    const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    ::fchmod(fd, mode);
    ::close(fd);

    write(pattern);

    const int in = ::open(pattern.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        fail(errno, target);
    const int synced = ::fsync(in);
    const int syncErr = errno;
    ::close(in);
    if (synced != 0)
        fail(syncErr, target);
    if (::rename(pattern.c_str(), target.c_str()) != 0)
        fail(errno, target);
    guard.keep = true;
}

void writeFileBytes(const std::string& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        fail(errno, path);
    try {
        writeFdBytes(fd, bytes);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        fail(errno, path);
}

void replaceFileWithBytes(const std::string& target, std::string_view bytes)
{
    replaceFile(target, [&](const std::string& temp) { writeFileBytes(temp, bytes); });
}

std::string readWholeFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail(errno, path);
    std::string out;
    char buf[1 << 16];
    for (;;) {
        const ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            fail(err, path);
        }
        if (r == 0)
            break;
        out.append(buf, static_cast<std::size_t>(r));
    }
    ::close(fd);
    return out;
}

} // namespace vkr
