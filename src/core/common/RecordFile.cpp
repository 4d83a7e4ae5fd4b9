/*
 * Maps record numbers counted from 1 onto byte offsets in one locked file handle. A successful
 * open sets the handle, access mode, record length and path that the other methods share. Record
 * numbers are checked before they are multiplied into offsets, and changes to the contents pass
 * requireWritable first. Single-record writes end in writeRange, and the readRange that returns a
 * vector fills it through the one taking a span.
 */
#include "RecordFile.h"

#include <cerrno>
#include <limits>
#include <stdexcept>

namespace vkr {

namespace {

// Records first .. first + count - 1 have a byte offset the file layer can address.
bool addressable(std::int64_t first, std::int64_t count, std::size_t recLen)
{
    // Dividing the largest offset by the record length avoids a product that could overflow;
    // recLen must not be 0. If maxRecords were 10, first = 8 would allow a count of 3 (records 8,
    // 9 and 10) but not 4.
    const std::int64_t maxRecords = std::numeric_limits<std::int64_t>::max() / static_cast<std::int64_t>(recLen);
    return first >= 1 && count >= 0 && first <= maxRecords && count <= maxRecords - first + 1;
}

} // namespace

FileError replacedUnderProgram(const std::string& path)
{
    return FileError(FileError::Kind::Io, path,
                     "The file was deleted or replaced by another program since the league was opened; reopen the "
                     "league.");
}

RecordFile::~RecordFile() { close(); }

RecordFile::RecordFile(RecordFile&& o) noexcept
    : file_(std::move(o.file_)), readOnly_(o.readOnly_), recLen_(o.recLen_), path_(std::move(o.path_))
{
}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept
{
    // Without this test a self-move would close the very handle it is about to take over.
    if (this != &o) {
        close();
        file_ = std::move(o.file_);
        readOnly_ = o.readOnly_;
        recLen_ = o.recLen_;
        path_ = std::move(o.path_);
    }
    return *this;
}

void RecordFile::open(const std::string& path, std::size_t recordLength, bool create, Access access)
{
    // The previous file is let go before anything is checked, so a failed open leaves this object
    // closed, not on its old file.
    close();
    if (recordLength == 0)
        throw std::invalid_argument("a record file needs a record length");
    const bool readOnly = access == Access::ReadOnly;
    const unsigned flags =
        readOnly ? FileHandle::Read : FileHandle::Read | FileHandle::Write | (create ? FileHandle::Create : 0u);
    // Held in a local until the lock is taken: if opening or locking throws, file_ stays empty and
    // the other fields keep their old values.
    FileHandle f = FileHandle::open(path, flags);
    // An advisory lock: a second running copy of the program finds the file in use.
    if (!f.tryLock(FileHandle::Lock::Exclusive))
        throw FileError(FileError::Kind::InUse, path, "The file is currently in use.", EWOULDBLOCK);
    file_ = std::move(f);
    readOnly_ = readOnly;
    recLen_ = recordLength;
    path_ = path;
}

void RecordFile::close()
{
    // Nothing is buffered: every write went to the system when it was made.
    file_ = FileHandle();
}

void RecordFile::requireOpen() const
{
    if (!file_.isOpen())
        throw FileError(FileError::Kind::Io, path_, "The file is not open.");
}

std::int64_t RecordFile::length() const
{
    requireOpen();
    return file_.size();
}

void RecordFile::read(std::int64_t n, std::span<std::uint8_t> out) const
{
    requireOpen();
    if (!addressable(n, 1, recLen_) || out.size() != recLen_)
        throw FileError(FileError::Kind::PastEnd, path_, "Bad record number " + std::to_string(n) + ".");
    // A partial record counts as missing. With 100-byte records, record 3 starts at byte 200; a
    // 250-byte file yields only 50 bytes and the read is refused.
    if (file_.readAt((n - 1) * static_cast<std::int64_t>(recLen_), out) != recLen_)
        throw FileError(FileError::Kind::PastEnd, path_,
                        "Record " + std::to_string(n) + " lies beyond the end of the file.");
}

void RecordFile::checkRange(std::int64_t first, std::int64_t count) const
{
    // The addressable test must stand first, since it keeps the product after it from overflowing.
    // Two 100-byte records from record 3 need a file of at least 400 bytes.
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
    // The range was inside the file a moment ago, so a short read here means the file shrank in
    // between.
    if (file_.readAt((first - 1) * static_cast<std::int64_t>(recLen_), out) != out.size())
        throw FileError(FileError::Kind::PastEnd, path_, "The file ended while it was read.");
}

// The gate for writes and truncations, run anew on each call so that a file replaced since the
// last write is noticed. sync asks only for an open file.
void RecordFile::requireWritable() const
{
    requireOpen();
    if (readOnly_)
        throw FileError(FileError::Kind::NoAccess, path_, "The file is open for reading only.", EBADF);
    // Another program (a sync tool, a copy over the folder) that removed or
    // replaced the file took it out of the league: what is written to the
    // old file now is lost when the program ends, with no word to the user.
    if (!file_.isStillAt(path_))
        throw replacedUnderProgram(path_);
}

void RecordFile::truncate(std::int64_t records)
{
    requireWritable();
    // A count of 0 passes and empties the file; a negative one is refused.
    if (!addressable(1, records, recLen_))
        throw FileError(FileError::Kind::PastEnd, path_, "Bad record count " + std::to_string(records) + ".");
    file_.truncate(records * static_cast<std::int64_t>(recLen_));
}

// A short read is no error here, unlike in read: the caller must look at the returned count.
std::size_t RecordFile::readBytes(std::int64_t offset, std::span<std::uint8_t> out) const
{
    requireOpen();
    return file_.readAt(offset, out);
}

void RecordFile::writeBytes(std::int64_t offset, std::span<const std::uint8_t> bytes)
{
    requireWritable();
    file_.writeAt(offset, bytes);
}

void RecordFile::truncateBytes(std::int64_t length)
{
    requireWritable();
    file_.truncate(length);
}

void RecordFile::sync()
{
    requireOpen();
    file_.sync();
}

void RecordFile::write(std::int64_t n, std::span<const std::uint8_t> data)
{
    // Exactly one record is required, because writeRange would take a longer multiple and
    // overwrite the records after n.
    if (data.size() != recLen_)
        throw FileError(FileError::Kind::PastEnd, path_, "Bad record number " + std::to_string(n) + ".");
    writeRange(n, data);
}

void RecordFile::writeRange(std::int64_t first, std::span<const std::uint8_t> data)
{
    requireWritable();
    // Data must be whole records; 200 bytes at record 5 with 100-byte records go to offset 400 and
    // fill records 5 and 6. The file's present length is not checked, so a position past its end
    // is not refused here.
    if (recLen_ == 0 || data.size() % recLen_ != 0
        || !addressable(first, static_cast<std::int64_t>(data.size() / recLen_), recLen_))
        throw FileError(FileError::Kind::PastEnd, path_, "Bad record number " + std::to_string(first) + ".");
    file_.writeAt((first - 1) * static_cast<std::int64_t>(recLen_), data);
}

} // namespace vkr
