// Every call of the system's file functions in the program is in this file.

#include "FileIo.h"

#include "IoFaults.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace vkr {

std::string errorText(const std::exception& e)
{
    // An error with an empty path gives its bare text, so no message begins with a lone colon.
    if (const auto* f = dynamic_cast<const FileError*>(&e); f && !f->path().empty())
        return f->path() + ": " + f->what();
    return e.what();
}

std::string errorDescription(int err) { return std::strerror(err); }

FileError systemError(const std::string& path, int err)
{
    // Stays Io for every number not listed below. The errno travels in the error as well, so a
    // full disk becomes Io with sysError() still ENOSPC.
    FileError::Kind kind = FileError::Kind::Io;
    if (err == ENOENT)
        kind = FileError::Kind::NotFound;
    else if (err == EACCES || err == EPERM || err == EROFS)
        kind = FileError::Kind::NoAccess;
    else if (err == EWOULDBLOCK)
        kind = FileError::Kind::InUse;
    return FileError(kind, path, errorDescription(err), err);
}

int errorNumber(const std::exception& e)
{
    // A code of 0 would read as success, so it is turned into EIO.
    if (const auto* s = dynamic_cast<const std::system_error*>(&e))
        return s->code().value() != 0 ? s->code().value() : EIO;
    const auto* f = dynamic_cast<const FileError*>(&e);
    if (!f)
        return EIO;
    if (f->sysError() != 0)
        return f->sysError();
    switch (f->kind()) {
    case FileError::Kind::NotFound: return ENOENT;
    case FileError::Kind::InUse: return EWOULDBLOCK;
    case FileError::Kind::NoAccess: return EACCES;
    case FileError::Kind::PastEnd:
    case FileError::Kind::Damaged:
    case FileError::Kind::Io: break;
    }
    return EIO;
}

namespace {

// Throws the hook's error for this step, if it has one.
void askHook(io::Step step, const std::string& path)
{
    // Asked before the system call it stands for, so an injected error leaves that step undone.
    if (const int err = io::injectedFault(step, path))
        throw systemError(path, err);
}

// The same for a step that changes a file's bytes: data() gives them, with
// where they go, and is called only when a hook is there to be told.
template <class Data>
void askHookWith(io::Step step, const std::string& path, Data&& data)
{
    // Building the data can itself cost system calls (nextWriteAt makes them), which a write
    // without a hook is spared.
    if (!io::faultHookInstalled())
        return;
    if (const int err = io::injectedFault(step, path, data()))
        throw systemError(path, err);
}

// Where the next write on fd goes: the end of a file opened to append, else
// the current position (-1 when the system cannot tell).
std::int64_t nextWriteAt(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    // With O_APPEND the system moves to the end at each write, so the current position does not
    // tell where the bytes will land; the file's size does.
    if (flags >= 0 && (flags & O_APPEND)) {
        struct stat st {};
        return ::fstat(fd, &st) == 0 ? st.st_size : -1;
    }
    return ::lseek(fd, 0, SEEK_CUR);
}

off_t offsetOf(std::int64_t offset, std::size_t length, const std::string& path)
{
    // The order matters: the subtraction is reached only with an offset between 0 and the maximum,
    // where it cannot overflow. An offset of the maximum less 10 allows a length of 10 and refuses
    // 11. Callers can then add their progress to the offset without overflowing.
    if (offset < 0 || static_cast<std::uint64_t>(offset) > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())
        || length > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max() - offset))
        throw FileError(FileError::Kind::PastEnd, path, "A position beyond what the system can address.");
    return static_cast<off_t>(offset);
}

// Repeats step (one system read or write of the bytes from done on) until
// total bytes went through, resuming after interruptions. A read stops early
// at the end of the file; a write that moves nothing is an error.
template <class Step>
std::size_t transfer(std::size_t total, bool reading, const std::string& path, Step&& step)
{
    std::size_t done = 0;
    while (done < total) {
        // step gets the count already moved and must leave errno as its system call set it. A
        // 100-byte write that moves 60 bytes comes round again with done at 60 and asks for the
        // last 40.
        const ssize_t n = step(done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw systemError(path, errno);
        }
        // Zero is the end of the file for a read; a write that kept returning it would loop
        // forever, so it becomes EIO. A total of 0 never gets here.
        if (n == 0) {
            if (reading)
                break;
            throw systemError(path, EIO);
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

int systemFlags(unsigned flags)
{
    // Close-on-exec keeps a started program from inheriting the descriptor, and with it any flock
    // lock, which would outlive this handle.
    int f = O_CLOEXEC;
    const bool read = flags & FileHandle::Read, write = flags & FileHandle::Write;
    // With neither Read nor Write given, the file is opened for reading.
    f |= read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY;
    if (flags & FileHandle::Create)
        f |= O_CREAT;
    if (flags & FileHandle::Exclusive)
        f |= O_EXCL;
    if (flags & FileHandle::Truncate)
        f |= O_TRUNC;
    if (flags & FileHandle::Append)
        f |= O_APPEND;
    if (flags & FileHandle::NoFollow)
        f |= O_NOFOLLOW;
    if (flags & FileHandle::NonBlocking)
        f |= O_NONBLOCK;
    return f;
}

} // namespace

FileHandle::~FileHandle()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// The source is set to -1 so that its destructor does not close the descriptor that now belongs
// here.
FileHandle::FileHandle(FileHandle&& o) noexcept : fd_(o.fd_), path_(std::move(o.path_)) { o.fd_ = -1; }

FileHandle& FileHandle::operator=(FileHandle&& o) noexcept
{
    // Moving a handle onto itself must do nothing, or it would close the descriptor it goes on
    // holding.
    if (this != &o) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = o.fd_;
        path_ = std::move(o.path_);
        o.fd_ = -1;
    }
    return *this;
}

// Reports failure through err instead of throwing: err is 0 exactly when the returned handle is
// open, which is what open() relies on.
FileHandle FileHandle::tryOpen(const std::string& path, unsigned flags, int& err, unsigned mode)
{
    err = 0;
    // Emptying a file on open changes it as much as a write does: a
    // Truncate to length 0.
    if (flags & Truncate)
        if ((err = io::injectedFault(io::Step::Truncate, path, io::StepData{0, {}})) != 0)
            return {};
    const int fd = ::open(path.c_str(), systemFlags(flags), static_cast<mode_t>(mode));
    if (fd < 0) {
        err = errno;
        return {};
    }
    return FileHandle(fd, path);
}

FileHandle FileHandle::open(const std::string& path, unsigned flags, unsigned mode)
{
    int err = 0;
    FileHandle f = tryOpen(path, flags, err, mode);
    if (err != 0)
        throw systemError(path, err);
    return f;
}

FileHandle FileHandle::createUnique(std::string& pattern)
{
    // mkostemp fills in the pattern's XXXXXX in place, so the caller's string holds the real name
    // afterwards. The file is made with mode 0600, whatever the target's permissions are.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        throw systemError(pattern, errno);
    return FileHandle(fd, pattern);
}

void FileHandle::requireOpen() const
{
    // Stops a closed or moved-from handle before a system call is made with -1. close() keeps the
    // path, so the error can still name the file.
    if (fd_ < 0)
        throw FileError(FileError::Kind::Io, path_, "The file is not open.", EBADF);
}

std::int64_t FileHandle::size() const
{
    requireOpen();
    // Asked of the descriptor, not the path, so the answer is about the opened file even if its
    // name has since been given to another.
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        throw systemError(path_, errno);
    return st.st_size;
}

bool FileHandle::isRegularFile() const
{
    requireOpen();
    struct stat st {};
    return ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
}

bool FileHandle::isStillAt(const std::string& path) const
{
    requireOpen();
    // Notices a file replaced or deleted since it was opened: after atomicReplace the name leads
    // to another inode, and a link count of 0 means no name is left. stat follows links, and a
    // failed lookup counts as no longer there.
    struct stat open {}, named {};
    if (::fstat(fd_, &open) != 0 || ::stat(path.c_str(), &named) != 0)
        return false;
    return open.st_nlink > 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

std::uint64_t FileHandle::inode() const
{
    requireOpen();
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        throw systemError(path_, errno);
    return static_cast<std::uint64_t>(st.st_ino);
}

std::size_t FileHandle::readAt(std::int64_t offset, std::span<std::uint8_t> out) const
{
    requireOpen();
    // The result is shorter than out when the file ends first: 20 bytes asked for at offset 90 of
    // a 100-byte file give 10. pread leaves the file position alone, so read() goes on where it
    // was.
    const off_t off = offsetOf(offset, out.size(), path_);
    return transfer(out.size(), true, path_, [&](std::size_t done) {
        return ::pread(fd_, out.data() + done, out.size() - done, off + static_cast<off_t>(done));
    });
}

void FileHandle::writeAt(std::int64_t offset, std::span<const std::uint8_t> bytes)
{
    requireOpen();
    // The handle must not have been opened with Append: Linux then puts pwrite's bytes at the end,
    // whatever the offset. An error midway leaves the bytes already written in the file.
    const off_t off = offsetOf(offset, bytes.size(), path_);
    const std::string_view piece(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    askHookWith(io::Step::Write, path_, [&] { return io::StepData{off, std::span(&piece, 1)}; });
    transfer(bytes.size(), false, path_, [&](std::size_t done) {
        return ::pwrite(fd_, bytes.data() + done, bytes.size() - done, off + static_cast<off_t>(done));
    });
}

std::size_t FileHandle::read(std::span<std::uint8_t> out)
{
    requireOpen();
    return transfer(out.size(), true, path_,
                    [&](std::size_t done) { return ::read(fd_, out.data() + done, out.size() - done); });
}

std::vector<std::uint8_t> FileHandle::readAll(std::size_t maxBytes)
{
    std::vector<std::uint8_t> bytes;
    // One byte over the limit is allowed, so a result of maxBytes + 1 bytes tells the caller that
    // the file is too long. SIZE_MAX means no limit and is kept, since adding 1 would wrap to 0.
    const std::size_t limit = maxBytes == SIZE_MAX ? SIZE_MAX : maxBytes + 1;
    constexpr std::size_t Chunk = 1 << 16;
    // The file's present size (and one byte more, to meet its end) is the
    // first read: a whole file costs one buffer and one read instead of a
    // buffer regrown and copied chunk by chunk. A file that grows meanwhile
    // is read on in chunks.
    std::size_t next = std::max(Chunk, static_cast<std::size_t>(std::max<std::int64_t>(size(), 0)) + 1);
    for (;;) {
        // The first turn asks for the size-based length, later ones for Chunk. A file of 200,000
        // bytes is asked for 200,001, gives 200,000 and ends the loop in one turn.
        const std::size_t want = std::min(std::exchange(next, Chunk), limit - bytes.size());
        const std::size_t had = bytes.size();
        bytes.resize(had + want);
        const std::size_t got = read(std::span<std::uint8_t>(bytes.data() + had, want));
        bytes.resize(had + got);
        // read() returns less than asked only at the end of the file, so a short turn means the
        // file is complete.
        if (got < want || bytes.size() == limit)
            return bytes;
    }
}

void FileHandle::writeAll(std::span<const std::uint8_t> bytes)
{
    requireOpen();
    const std::string_view piece(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    askHookWith(io::Step::Write, path_, [&] { return io::StepData{nextWriteAt(fd_), std::span(&piece, 1)}; });
    transfer(bytes.size(), false, path_,
             [&](std::size_t done) { return ::write(fd_, bytes.data() + done, bytes.size() - done); });
}

void FileHandle::writeAll(std::string_view bytes)
{
    writeAll(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void FileHandle::writePieces(std::span<const std::string_view> pieces)
{
    requireOpen();
    askHookWith(io::Step::Write, path_, [&] { return io::StepData{nextWriteAt(fd_), pieces}; });
    // The pieces are handed to the system where they lie, without being joined in a buffer, so
    // their bytes must stay valid until this returns.
    std::vector<iovec> iov;
    iov.reserve(pieces.size());
    std::size_t total = 0;
    for (std::string_view p : pieces) {
        // Empty pieces are left out because a writev made up of them alone would return 0, which
        // transfer takes for a failure.
        if (!p.empty())
            iov.push_back({const_cast<char*>(p.data()), p.size()});
        total += p.size();
    }
    // A write that stops short leaves the rest of its pieces for the next.
    std::size_t first = 0, written = 0;
    transfer(total, false, path_, [&](std::size_t done) {
        // Steps over what the last call wrote. With pieces of 10 and 20 bytes and 15 written, the
        // first is used up, first becomes 1, and the second starts 5 bytes further on with 15
        // left.
        for (std::size_t gone = done - std::exchange(written, done); gone > 0;) {
            const std::size_t take = std::min(gone, iov[first].iov_len);
            iov[first].iov_base = static_cast<char*>(iov[first].iov_base) + take;
            iov[first].iov_len -= take;
            gone -= take;
            if (iov[first].iov_len == 0)
                ++first;
        }
        // writev refuses more than IOV_MAX entries; those beyond it wait for the next turn.
        return ::writev(fd_, iov.data() + first, static_cast<int>(std::min<std::size_t>(iov.size() - first, IOV_MAX)));
    });
}

void FileHandle::sync()
{
    requireOpen();
    // fsync covers the file's contents and length but not its name: a new or renamed file also
    // needs its folder flushed (syncFolder).
    askHook(io::Step::Flush, path_);
    if (::fsync(fd_) != 0)
        throw systemError(path_, errno);
}

void FileHandle::truncate(std::int64_t length)
{
    requireOpen();
    // A negative length is refused here before anything changes. A length beyond the present end
    // makes the file longer, filled with zeros.
    const off_t len = offsetOf(length, 0, path_);
    askHookWith(io::Step::Truncate, path_, [&] { return io::StepData{len, {}}; });
    while (::ftruncate(fd_, len) != 0)
        if (errno != EINTR)
            throw systemError(path_, errno);
}

bool FileHandle::tryLock(Lock lock)
{
    requireOpen();
    // Never waits: false means another open handle has a conflicting lock, which can be one in
    // this same process, since flock locks belong to the opening and not to the process. The lock
    // goes when the handle closes. Asking again for the other kind converts the lock, but not
    // atomically.
    if (::flock(fd_, (lock == Lock::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0)
        return true;
    if (errno == EWOULDBLOCK)
        return false;
    throw systemError(path_, errno);
}

void FileHandle::setPermissions(unsigned mode)
{
    requireOpen();
    // The mask strips the file-type bits, so a whole st_mode can be passed. Unlike the mode given
    // at opening, this one is not cut by the umask.
    if (::fchmod(fd_, static_cast<mode_t>(mode & 07777)) != 0)
        throw systemError(path_, errno);
}

void FileHandle::close()
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    // Cleared before the call, so that after an error the destructor does not close the same
    // number again, which may by then belong to another file.
    fd_ = -1;
    // Linux has released the descriptor even after EINTR, so the call is not repeated. A write
    // error that shows up only at closing is thrown here, while the destructor would drop it;
    // writers therefore close explicitly.
    if (::close(fd) != 0 && errno != EINTR)
        throw systemError(path_, errno);
}

void removeFile(const std::string& path)
{
    askHook(io::Step::Remove, path);
    // A file that is already gone counts as removed, so a cleanup can be run twice.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw systemError(path, errno);
}

// Swallows whatever removeFile throws, so a catch block can call this and then rethrow its own
// error.
void discardFile(const std::string& path) noexcept
{
    try {
        removeFile(path);
    } catch (...) {
        // Cleaning up after a failure: the first failure is the one to tell.
    }
}

void renameFile(const std::string& from, const std::string& to)
{
    askHook(io::Step::Rename, to);
    // An existing target is replaced in one step, but both names must be on one file system. The
    // hook and the error name the target, not the temporary file.
    if (::rename(from.c_str(), to.c_str()) != 0)
        throw systemError(to, errno);
}

void makeFolder(const std::string& path)
{
    struct stat st {};
    // An existing folder, or a link to one, is success; anything else of that name gives EEXIST,
    // and an empty path gives ENOENT.
    if (path.empty() || ::stat(path.c_str(), &st) == 0) {
        if (path.empty() || !S_ISDIR(st.st_mode))
            throw systemError(path, path.empty() ? ENOENT : EEXIST);
        return;
    }
    // The missing folders above first, so the hook sees them in the order made.
    const std::string parent = folderOf(path);
    // The recursion ends at the first folder that exists: for "a/b/c" with only "a" there, "a/b"
    // is made and then "a/b/c".
    if (parent != path && parent != "." && parent != "/")
        makeFolder(parent);
    askHook(io::Step::MakeDir, path);
    // Another program may have made it meanwhile: that is the folder wanted.
    if (::mkdir(path.c_str(), 0777) != 0 && !(errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
        throw systemError(path, errno);
}

void syncFolder(const std::string& dir)
{
    askHook(io::Step::FlushDir, dir);
    // Flushing the folder is what makes files created, renamed or removed in it stay so after a
    // power cut.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw systemError(dir, errno);
    const int rc = ::fsync(fd);
    // Kept before close, which may overwrite errno.
    const int err = errno;
    ::close(fd);
    // Some file systems cannot flush a folder; their renames are as safe as they get.
    if (rc != 0 && err != EINVAL)
        throw systemError(dir, err);
}

namespace {

// syncfs of the file system holding path, the hook not asked.
void flushFileSystemOf(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw systemError(path, errno);
    // Writes out everything waiting on that file system, not just this path. The callers ask the
    // hook themselves, so a step is not reported twice.
    const int rc = ::syncfs(fd);
    const int err = errno;
    ::close(fd);
    if (rc != 0)
        throw systemError(path, err);
}

} // namespace

void syncFileSystem(const std::string& path)
{
    askHook(io::Step::FlushDir, path);
    flushFileSystemOf(path);
}

BatchFlush::BatchFlush(const std::string& folder) : folder_(folder)
{
    // The descriptor stays open for the object's life and picks the file system that flush()
    // writes out. A failed opening throws, so the destructor has a valid one to close.
    fd_ = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0)
        throw systemError(folder, errno);
}

BatchFlush::~BatchFlush() { ::close(fd_); }

void BatchFlush::flush(const std::vector<std::string>& paths)
{
    // Each file is announced as if flushed singly, and all of them before the first syncfs, so an
    // injected fault ends the batch before it has flushed anything.
    for (const std::string& p : paths)
        askHook(io::Step::Flush, p);
    struct stat home {};
    if (::fstat(fd_, &home) != 0)
        throw systemError(folder_, errno);
    if (::syncfs(fd_) != 0)
        throw systemError(folder_, errno);
    // Devices already flushed, starting with the folder's own. Files on devices 1, 1, 2 and 2 with
    // the folder on 1 cost two syncfs calls, not four.
    std::vector<dev_t> done{home.st_dev};
    for (const std::string& p : paths) {
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0)
            throw systemError(p, errno);
        if (std::find(done.begin(), done.end(), st.st_dev) != done.end())
            continue;
        // A folder mounted below the batch's own: its file system flushed too.
        flushFileSystemOf(p);
        done.push_back(st.st_dev);
    }
}

std::optional<std::uint64_t> freeSpace(const std::string& path)
{
    struct statvfs st {};
    if (::statvfs(path.c_str(), &st) != 0)
        return std::nullopt;
    // f_bavail leaves out the blocks reserved for the superuser and counts in units of f_frsize:
    // 1,000 blocks of 4,096 bytes give 4,096,000. An empty result means the space is unknown, not
    // that the disk is full.
    return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

std::string folderOf(const std::string& path)
{
    // "x.dat" gives ".", "/x.dat" gives "/" and "a/b/x.dat" gives "a/b", so the result can be
    // opened as a folder as it stands.
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool fileExists(const std::string& path)
{
    struct stat st {};
    // Follows links, so a link whose target is gone does not exist here, though nameExists finds
    // it. A folder counts as well.
    return ::stat(path.c_str(), &st) == 0;
}

bool nameExists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool isFolder(const std::string& path)
{
    struct stat st {};
    // The link itself is looked at, so a link to a folder is not a folder here.
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

FileKind fileKind(const std::string& path)
{
    struct stat st {};
    // Missing also stands for a name that could not be looked up, for instance in a folder closed
    // to this user.
    if (path.empty() || ::lstat(path.c_str(), &st) != 0)
        return FileKind::Missing;
    if (S_ISREG(st.st_mode))
        return FileKind::Regular;
    if (S_ISDIR(st.st_mode))
        return FileKind::Folder;
    if (S_ISLNK(st.st_mode))
        return FileKind::Link;
    return FileKind::Other;
}

unsigned permissionsOf(const std::string& path, unsigned fallback)
{
    struct stat st {};
    // Keeps the permission, set-id and sticky bits and drops the file type. atomicReplace passes
    // as fallback the mode for a target that does not exist yet.
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : fallback;
}

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    // Both must exist: two equal spellings of a missing file are not the same file.
    if (a.empty() || b.empty() || ::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool isOneOf(const std::string& path, const std::vector<std::string>& candidates)
{
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return false;
    struct stat other {};
    // path was looked up once above; a candidate that has vanished is passed over.
    for (const std::string& c : candidates)
        if (::stat(c.c_str(), &other) == 0 && other.st_dev == st.st_dev && other.st_ino == st.st_ino)
            return true;
    return false;
}

bool isHeldOpen(const std::string& path)
{
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return false;
    // The system's list of this process's open descriptors holds every file
    // the program has open, so no part of it has to announce its files.
    DIR* fds = ::opendir("/proc/self/fd");
    // Without the list the answer is false, which then does not prove that the file is closed.
    if (!fds)
        return false;
    bool held = false;
    while (const dirent* e = ::readdir(fds)) {
        char* end = nullptr;
        const long fd = std::strtol(e->d_name, &end, 10);
        // Skips "." and "..", which are not whole numbers, and the descriptor opendir itself uses
        // for this listing.
        if (end == e->d_name || *end != '\0' || fd == ::dirfd(fds))
            continue;
        struct stat open {};
        if (::fstat(static_cast<int>(fd), &open) == 0 && S_ISREG(open.st_mode) && open.st_dev == st.st_dev
            && open.st_ino == st.st_ino) {
            held = true;
            break;
        }
    }
    ::closedir(fds);
    return held;
}

std::vector<std::uint8_t> readFile(const std::string& path, std::size_t maxBytes)
{
    FileHandle f = FileHandle::open(path, FileHandle::Read);
    // Can return one byte more than maxBytes, so a caller with a limit must check the size.
    return f.readAll(maxBytes);
}

void writeFile(const std::string& path, std::string_view bytes)
{
    // Emptied and rewritten in place without a flush, so a crash midway can leave it short;
    // atomicReplace keeps the old contents until the new ones are complete.
    FileHandle f = FileHandle::open(path, FileHandle::Write | FileHandle::Create | FileHandle::Truncate, 0644);
    f.writeAll(bytes);
    f.close();
}

// Makes a temporary file, lets write fill it by name, flushes it, renames it over the target and
// flushes the folder. Up to the rename a failure removes the temporary file and leaves the target
// as it was; if the last folder flush throws, the target is already the new file.
void atomicReplace(const std::string& target, const std::function<void(const std::string&)>& write,
                   const std::string& tempPath)
{
    std::string temp = tempPath;
    {
        // Closed at the end of this block, before write opens the file for itself.
        FileHandle made;
        if (temp.empty()) {
            const auto slash = target.find_last_of('/');
            // Put in the target's own folder, since a rename cannot cross file systems: "a/b.txt"
            // gives "a/.b.txt.XXXXXX".
            temp = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + "."
                   + target.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
            made = FileHandle::createUnique(temp);
            try {
                made.setPermissions(permissionsOf(target, 0644));
            } catch (...) {
                made = FileHandle();
                discardFile(temp);
                throw;
            }
        } else {
            // A stale file of that name from an earlier failure is emptied.
            made = FileHandle::open(temp, FileHandle::Write | FileHandle::Create | FileHandle::Truncate,
                                    permissionsOf(target, 0666));
        }
    }
    try {
        write(temp);
        // fsync works on the file, not on the handle that wrote it, so a new handle flushes what
        // write left. This must precede the rename, or a power cut could leave the target's name
        // on unfinished contents.
        FileHandle written = FileHandle::open(temp, FileHandle::Read);
        written.sync();
        written.close();
        renameFile(temp, target);
    } catch (...) {
        discardFile(temp);
        throw;
    }
    // The new file is in place; the folder flush makes the rename last.
    syncFolder(folderOf(target));
}

void atomicReplace(const std::string& target, std::span<const std::uint8_t> bytes, const std::string& tempPath)
{
    atomicReplace(
        target,
        [&](const std::string& temp) {
            // Opened without Create or Truncate, because the file has just been made, empty.
            FileHandle f = FileHandle::open(temp, FileHandle::Write);
            f.writeAll(bytes);
            f.close();
        },
        tempPath);
}

} // namespace vkr
