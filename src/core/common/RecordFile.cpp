#include "RecordFile.h"

#include "IoFaults.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vkr {

std::string errorText(const std::exception& e)
{
    if (const auto* f = dynamic_cast<const FileError*>(&e); f && !f->path().empty())
        return f->path() + ": " + f->what();
    return e.what();
}

FileError systemError(const std::string& path, int err)
{
    FileError::Kind kind = FileError::Kind::Io;
    if (err == ENOENT)
        kind = FileError::Kind::NotFound;
    else if (err == EACCES || err == EPERM || err == EROFS)
        kind = FileError::Kind::NoAccess;
    else if (err == EWOULDBLOCK)
        kind = FileError::Kind::InUse;
    return FileError(kind, path, std::strerror(err), err);
}

namespace {

// Records first .. first + count - 1 have a byte offset the system can address.
bool addressable(std::int64_t first, std::int64_t count, std::size_t recLen)
{
    const std::int64_t maxRecords = std::numeric_limits<off_t>::max() / static_cast<std::int64_t>(recLen);
    return first >= 1 && count >= 0 && first <= maxRecords && count <= maxRecords - first + 1;
}

} // namespace

RecordFile::~RecordFile() { close(); }

RecordFile::RecordFile(RecordFile&& o) noexcept
    : fd_(o.fd_), readOnly_(o.readOnly_), recLen_(o.recLen_), path_(std::move(o.path_))
{
    o.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept
{
    if (this != &o) {
        close();
        fd_ = o.fd_;
        readOnly_ = o.readOnly_;
        recLen_ = o.recLen_;
        path_ = std::move(o.path_);
        o.fd_ = -1;
    }
    return *this;
}

void RecordFile::open(const std::string& path, std::size_t recordLength, bool create, Access access)
{
    close();
    if (recordLength == 0)
        throw std::invalid_argument("a record file needs a record length");
    const bool readOnly = access == Access::ReadOnly;
    int flags = (readOnly ? O_RDONLY : O_RDWR | (create ? O_CREAT : 0)) | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0)
        throw systemError(path, errno);
    // An advisory lock: a second running copy of the program finds the file in use.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            throw FileError(FileError::Kind::InUse, path, "The file is currently in use.", err);
        throw systemError(path, err);
    }
    fd_ = fd;
    readOnly_ = readOnly;
    recLen_ = recordLength;
    path_ = path;
}

void RecordFile::close()
{
    if (fd_ >= 0) {
        ::close(fd_); // also releases the lock
        fd_ = -1;
    }
}

void RecordFile::requireOpen() const
{
    if (fd_ < 0)
        throw FileError(FileError::Kind::Io, path_, "The file is not open.");
}

std::int64_t RecordFile::length() const
{
    requireOpen();
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        throw systemError(path_, errno);
    return st.st_size;
}

void RecordFile::read(std::int64_t n, std::span<std::uint8_t> out) const
{
    requireOpen();
    if (!addressable(n, 1, recLen_) || out.size() != recLen_)
        throw FileError(FileError::Kind::PastEnd, path_, "Bad record number " + std::to_string(n) + ".");
    const off_t off = static_cast<off_t>((n - 1) * static_cast<std::int64_t>(recLen_));
    std::size_t done = 0;
    while (done < recLen_) {
        ssize_t r = ::pread(fd_, out.data() + done, recLen_ - done, off + static_cast<off_t>(done));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            throw systemError(path_, errno);
        }
        if (r == 0)
            throw FileError(FileError::Kind::PastEnd, path_,
                            "Record " + std::to_string(n) + " lies beyond the end of the file.");
        done += static_cast<std::size_t>(r);
    }
}

void RecordFile::checkRange(std::int64_t first, std::int64_t count) const
{
    if (!addressable(first, count, recLen_)
        || (first - 1 + count) * static_cast<std::int64_t>(recLen_) > length())
        throw FileError(FileError::Kind::PastEnd, path_,
                        std::to_string(count) + " records from record " + std::to_string(first)
                            + " lie beyond the end of the file.");
}

std::vector<std::uint8_t> RecordFile::readRange(std::int64_t first, std::int64_t count) const
{
    std::vector<std::uint8_t> buf;
    if (count > 0) {
        checkRange(first, count); // before the buffer is sized from the count
        buf.resize(static_cast<std::size_t>(count) * recLen_);
        readRange(first, count, buf);
    }
    return buf;
}

void RecordFile::readRange(std::int64_t first, std::int64_t count, std::span<std::uint8_t> out) const
{
    requireOpen();
    if (count <= 0)
        return;
    if (out.size() != static_cast<std::size_t>(count) * recLen_)
        throw std::invalid_argument("buffer of " + std::to_string(out.size()) + " bytes for "
                                    + std::to_string(count) + " records");
    checkRange(first, count);
    const off_t off = static_cast<off_t>((first - 1) * static_cast<std::int64_t>(recLen_));
    std::size_t done = 0;
    while (done < out.size()) {
        ssize_t r = ::pread(fd_, out.data() + done, out.size() - done, off + static_cast<off_t>(done));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            throw systemError(path_, errno);
        }
        if (r == 0)
            throw FileError(FileError::Kind::PastEnd, path_, "The file ended while it was read.");
        done += static_cast<std::size_t>(r);
    }
}

void RecordFile::requireWritable() const
{
    requireOpen();
    if (readOnly_)
        throw FileError(FileError::Kind::NoAccess, path_, "The file is open for reading only.", EBADF);
}

void RecordFile::truncate(std::int64_t records)
{
    requireWritable();
    if (!addressable(1, records, recLen_))
        throw FileError(FileError::Kind::PastEnd, path_, "Bad record count " + std::to_string(records) + ".");
    if (const int err = io::injectedFault(io::Step::Truncate, path_))
        throw systemError(path_, err);
    while (::ftruncate(fd_, static_cast<off_t>(records * static_cast<std::int64_t>(recLen_))) != 0)
        if (errno != EINTR)
            throw systemError(path_, errno);
}

void RecordFile::sync()
{
    requireOpen();
    if (const int err = io::injectedFault(io::Step::Flush, path_))
        throw systemError(path_, err);
    if (::fsync(fd_) != 0)
        throw systemError(path_, errno);
}

void RecordFile::write(std::int64_t n, std::span<const std::uint8_t> data)
{
    if (data.size() != recLen_)
        throw FileError(FileError::Kind::PastEnd, path_, "Bad record number " + std::to_string(n) + ".");
    writeRange(n, data);
}

void RecordFile::writeRange(std::int64_t first, std::span<const std::uint8_t> data)
{
    requireWritable();
    if (recLen_ == 0 || data.size() % recLen_ != 0
        || !addressable(first, static_cast<std::int64_t>(data.size() / recLen_), recLen_))
        throw FileError(FileError::Kind::PastEnd, path_, "Bad record number " + std::to_string(first) + ".");
    const off_t off = static_cast<off_t>((first - 1) * static_cast<std::int64_t>(recLen_));
    if (const int err = io::injectedFault(io::Step::Write, path_))
        throw systemError(path_, err);
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t r = ::pwrite(fd_, data.data() + done, data.size() - done, off + static_cast<off_t>(done));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            throw systemError(path_, errno);
        }
        done += static_cast<std::size_t>(r);
    }
}

} // namespace vkr
