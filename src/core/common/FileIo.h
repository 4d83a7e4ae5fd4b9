#pragma once
// The program's only door to the system's file functions: an owning file
// handle and the few folder steps (rename, remove, flush a folder). Every
// step that changes the disk asks the fault hook (IoFaults.h) first, so a
// test can make any write fail or end the process there. Failures throw
// FileError with the path and the system's error number. Porting the program
// to another system replaces FileIo.cpp and nothing else.

#include "FileError.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vkr {

class FileHandle {
public:
    // How a file is opened; combine with |.
    enum Flag : unsigned {
        Read = 1u << 0,
        Write = 1u << 1,
        Create = 1u << 2,     // made when missing
        Exclusive = 1u << 3,  // with Create: fails with EEXIST when the file is there
        Truncate = 1u << 4,   // emptied on open
        Append = 1u << 5,     // every write goes to the end
        NoFollow = 1u << 6,   // a symbolic link as the last name is refused
        NonBlocking = 1u << 7, // the open never waits (on a pipe no one writes to, say)
    };
    enum class Lock { Shared, Exclusive };

    FileHandle() = default;
    ~FileHandle();  // closes without a word: call close() where the outcome matters
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // Throws FileError.
    static FileHandle open(const std::string& path, unsigned flags, unsigned mode = 0666);
    // The same, but a refusal comes back as its errno in err (the handle is
    // then closed), for callers that choose what to do by the reason.
    static FileHandle tryOpen(const std::string& path, unsigned flags, int& err, unsigned mode = 0666);
    // A new file of a unique name: pattern ends in "XXXXXX", which is
    // replaced in place. Opened for writing, readable by its owner only.
    static FileHandle createUnique(std::string& pattern);

    bool isOpen() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }

    std::int64_t size() const;
    bool isRegularFile() const;
    // The open file is still the one named path: path leads to it (same
    // device and inode) and it has not been removed. False once another
    // program has deleted the file or put another in its place.
    bool isStillAt(const std::string& path) const;
    // The open file's inode number: the journal binds its entries to the
    // files they were written for with it.
    std::uint64_t inode() const;

    // Reads from offset until out is full or the file ends; the number read.
    std::size_t readAt(std::int64_t offset, std::span<std::uint8_t> out) const;
    // Every byte at offset.
    void writeAt(std::int64_t offset, std::span<const std::uint8_t> bytes);
    // From the current position until out is full or the file ends.
    std::size_t read(std::span<std::uint8_t> out);
    // The rest of the file, at most maxBytes + 1 bytes, so that a caller
    // expecting a size can tell "too long" without reading a huge file.
    std::vector<std::uint8_t> readAll(std::size_t maxBytes = SIZE_MAX - 1);
    // Every byte at the current position (the end, when appending).
    void writeAll(std::span<const std::uint8_t> bytes);
    void writeAll(std::string_view bytes);
    // Every byte of every piece, in order, at the current position: pieces
    // gathered apart go out without first being copied into one buffer.
    void writePieces(std::span<const std::string_view> pieces);
    // Pushes what was written to the disk.
    void sync();
    // Cuts or extends (with NULs) the file to length bytes.
    void truncate(std::int64_t length);
    // An advisory lock against other running copies of the program; false
    // when another holds it. Closing releases it.
    bool tryLock(Lock lock);
    void setPermissions(unsigned mode);
    // Closes and reports a failure the system saved for the close.
    void close();

private:
    FileHandle(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    void requireOpen() const;
    int fd_ = -1;
    std::string path_;
};

// Removes the file; a file that is not there is no error. Throws FileError.
void removeFile(const std::string& path);
// The same for cleaning up after another failure: never throws.
void discardFile(const std::string& path) noexcept;
// Renames from over to (same file system). Throws FileError naming to.
void renameFile(const std::string& from, const std::string& to);
// Creates the folder path and every missing folder above it, each one a
// step the fault hook is asked about; a folder already there is no error.
// Throws FileError naming the folder that could not be made (a file in the
// way is EEXIST).
void makeFolder(const std::string& path);
// Makes renames and removals in dir last over a crash. A file system that
// cannot flush folders is no error. Throws FileError.
void syncFolder(const std::string& dir);
// Flushes the whole file system that holds path: every file written and
// every folder changed there, so the hook sees it as a folder flush of path.
// Throws FileError.
void syncFileSystem(const std::string& path);
// One flush for a batch of new files instead of one wait per file. Made
// before the first of them is written, on the folder that will hold them:
// the system then reports a failed write-back of any file on that file
// system since this moment, not only of those written after the flush began.
class BatchFlush {
public:
    explicit BatchFlush(const std::string& folder);  // throws FileError
    ~BatchFlush();
    BatchFlush(const BatchFlush&) = delete;
    BatchFlush& operator=(const BatchFlush&) = delete;
    // Every file in paths on the disk, data and size: the hook sees a Flush
    // of each, then each file system holding them is flushed once (a file
    // on another file system than the folder's flushes that one as well).
    // Throws FileError naming the file or folder whose flush failed.
    void flush(const std::vector<std::string>& paths);

private:
    int fd_ = -1;
    std::string folder_;
};
// The bytes free to the user on the file system that holds path; nothing
// when the system cannot tell.
std::optional<std::uint64_t> freeSpace(const std::string& path);

// The folder part of path ("." for a bare name).
std::string folderOf(const std::string& path);
// The name part of path: what follows its last "/".
std::string fileNameOf(const std::string& path);
// Whether a file (or folder) of that name exists; links followed.
bool fileExists(const std::string& path);
// Whether the name is in its folder at all: a link counts as itself, even
// one leading nowhere.
bool nameExists(const std::string& path);
// Whether the name is a folder itself (a link to one is not).
bool isFolder(const std::string& path);
// What the name itself is (a link is not followed), told without opening it.
// Other is a pipe, a socket or a device: opening one may wait for ever or act
// on the device.
enum class FileKind { Missing, Regular, Folder, Link, Other };
FileKind fileKind(const std::string& path);
// The permission bits of the file, or fallback when it is not there.
unsigned permissionsOf(const std::string& path, unsigned fallback);
// Both names lead to the same file on disk (device and inode, links
// followed); false when either is missing.
bool sameFile(const std::string& a, const std::string& b);
// Whether path names one of the files in candidates (same file, as above).
bool isOneOf(const std::string& path, const std::vector<std::string>& candidates);
// path is a regular file this program holds open at this moment, whichever
// part of it opened the file; false when the system cannot tell.
bool isHeldOpen(const std::string& path);

// The whole file, at most maxBytes + 1 bytes. Throws FileError.
std::vector<std::uint8_t> readFile(const std::string& path, std::size_t maxBytes = SIZE_MAX - 1);
// Creates or empties the file and writes bytes as its whole contents (no
// temporary file). Throws FileError.
void writeFile(const std::string& path, std::string_view bytes);

// Replaces (or creates) target so that a failure at any step leaves the old
// file whole: write fills a temporary file beside target (it exists, empty,
// when called, and is opened by name so libraries that write files can fill
// it), which is then flushed, renamed over target, and the folder flushed.
// tempPath names the temporary file; empty means a fresh unique name. The new
// file takes target's permissions (0644 for a new unique one). On failure the
// temporary file is removed and FileError is thrown.
void atomicReplace(const std::string& target, const std::function<void(const std::string& tempPath)>& write,
                   const std::string& tempPath = {});
// The same with the new contents as bytes.
void atomicReplace(const std::string& target, std::span<const std::uint8_t> bytes, const std::string& tempPath = {});

} // namespace vkr
