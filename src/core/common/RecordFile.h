#pragma once
// A fixed-length record file kept open for the league's lifetime. Record n
// (from 1) occupies bytes (n - 1) * length .. n * length - 1. The file is
// locked against other running copies of the program while it is open.
// Every write first checks that the file open is still the one at its path;
// one deleted or replaced under the program is reported and left unwritten.

#include "FileError.h"
#include "FileIo.h"

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace vkr {

// The refusal of a change to a file that is no longer the one the program
// opened (deleted, moved away, replaced, or its folder replaced): what the
// program holds came from the old file and would be lost or written over
// another program's work.
FileError replacedUnderProgram(const std::string& path);

class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;

    enum class Access { ReadWrite, ReadOnly };

    // Opens for reading and writing and takes the lock. A missing file is
    // created empty only when create is set. ReadOnly opens for reading only
    // (never creating); writes then fail with Kind::NoAccess.
    void open(const std::string& path, std::size_t recordLength, bool create = false,
              Access access = Access::ReadWrite);
    void close();
    bool isOpen() const { return file_.isOpen(); }
    bool isReadOnly() const { return readOnly_; }
    const std::string& path() const { return path_; }
    std::size_t recordLength() const { return recLen_; }
    // The open file's inode, which binds the journal's entries to it.
    std::uint64_t inode() const { return file_.inode(); }
    // The open file is still the one at its path (see FileHandle::isStillAt).
    bool isStillAtPath() const { return file_.isOpen() && file_.isStillAt(path_); }

    std::int64_t length() const;
    // Whole records the file holds.
    std::int64_t recordsInFile() const { return length() / static_cast<std::int64_t>(recLen_); }

    void read(std::int64_t n, std::span<std::uint8_t> out) const;
    void write(std::int64_t n, std::span<const std::uint8_t> data);
    // Cuts (or extends with NULs) the file to count whole records.
    void truncate(std::int64_t records);
    // Pushes what was written to the disk before the caller relies on it
    // (a rename over the old file, a reported success).
    void sync();
    // Records first .. first + count - 1 in one read.
    std::vector<std::uint8_t> readRange(std::int64_t first, std::int64_t count) const;
    // The same into the caller's buffer of exactly count records, so that a
    // long scan reuses one buffer.
    void readRange(std::int64_t first, std::int64_t count, std::span<std::uint8_t> out) const;
    // Records first .. first + out.size() - 1 straight into the records' own
    // byte arrays, in one read and without a copy.
    template <class R>
    void readRecords(std::int64_t first, std::span<R> out) const
    {
        static_assert(std::is_trivially_copyable_v<R> && sizeof(R) == R::Size,
                      "a record must be exactly its bytes to be read in place");
        readRange(first, static_cast<std::int64_t>(out.size()),
                  std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(out.data()), out.size() * R::Size));
    }

    // Bytes at a byte offset, not bound to whole records: the write batch
    // keeps and puts back a file's cut-off last record with these. readBytes
    // returns how many were read (fewer at the end of the file).
    std::size_t readBytes(std::int64_t offset, std::span<std::uint8_t> out) const;
    void writeBytes(std::int64_t offset, std::span<const std::uint8_t> bytes);
    // Cuts the file to length bytes.
    void truncateBytes(std::int64_t length);

    // Whole records from record first on, in one write.
    void writeRange(std::int64_t first, std::span<const std::uint8_t> data);
    template <class R>
    void writeRecords(std::int64_t first, std::span<const R> records)
    {
        static_assert(std::is_trivially_copyable_v<R> && sizeof(R) == R::Size,
                      "a record must be exactly its bytes to be written in place");
        writeRange(first, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(records.data()),
                                                        records.size() * R::Size));
    }

    template <class R>
    R read(std::int64_t n) const
    {
        R r;
        read(n, r.bytes());
        return r;
    }
    template <class R>
        requires requires(const R& r) { r.bytes(); }
    void write(std::int64_t n, const R& r)
    {
        write(n, std::span<const std::uint8_t>(r.bytes()));
    }

private:
    void requireOpen() const;
    void checkRange(std::int64_t first, std::int64_t count) const;
    void requireWritable() const;
    FileHandle file_;
    bool readOnly_ = false;
    std::size_t recLen_ = 0;
    std::string path_;
};

} // namespace vkr
