#include "RollbackJournal.h"

#include "FileSetReplace.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <map>

namespace vkr {

namespace {

// The first bytes of every journal: a file without them is not ours.
constexpr std::array<std::uint8_t, 8> Magic = {'V', 'K', 'R', 'U', 'N', 'D', 'O', 1};
// Kind, name length, position: the least an entry's payload holds.
constexpr std::size_t PayloadHead = 1 + 2 + 8;

std::string join(const std::string& dir, const std::string& name) { return dir + "/" + name; }

std::uint32_t checksum(std::span<const std::uint8_t> bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes)
        c = table[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t get(std::span<const std::uint8_t> in, std::size_t at, int bytes)
{
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint64_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
    return v;
}

// An entry as it stands in the file: payload size, payload, checksum of the payload.
void encodeEntry(std::vector<std::uint8_t>& out, const JournalEntry& e)
{
    std::vector<std::uint8_t> payload;
    payload.reserve(PayloadHead + e.name.size() + e.bytes.size());
    payload.push_back(static_cast<std::uint8_t>(e.kind));
    put(payload, e.name.size(), 2);
    payload.insert(payload.end(), e.name.begin(), e.name.end());
    put(payload, static_cast<std::uint64_t>(e.at), 8);
    payload.insert(payload.end(), e.bytes.begin(), e.bytes.end());
    put(out, payload.size(), 4);
    out.insert(out.end(), payload.begin(), payload.end());
    put(out, checksum(payload), 4);
}

// A name of the journal's folder and nothing else: a journal must not reach
// outside it, nor name itself.
bool plainName(const std::string& name)
{
    return !name.empty() && name.size() < 256 && name != "." && name != ".."
        && name.find('/') == std::string::npos && name.find('\0') == std::string::npos
        && name != RollbackJournalName && name != RollbackJournalTemp;
}

[[noreturn]] void foreign(const std::string& path)
{
    throw ForeignJournal("The file " + path + " was not written by this program; move it out of the league folder.");
}

// The entries up to the end of the file or the first torn one.
std::vector<JournalEntry> decode(std::span<const std::uint8_t> bytes, const std::string& path)
{
    if (bytes.size() < Magic.size() || !std::equal(Magic.begin(), Magic.end(), bytes.begin()))
        foreign(path);
    std::vector<JournalEntry> entries;
    std::size_t at = Magic.size();
    while (bytes.size() - at >= 8) {
        const std::size_t size = get(bytes, at, 4);
        if (size > bytes.size() - at - 8)
            break;  // torn: its write never finished
        const auto payload = bytes.subspan(at + 4, size);
        if (get(bytes, at + 4 + size, 4) != checksum(payload))
            break;  // torn: only part of it reached the disk
        if (size < PayloadHead)
            foreign(path);
        JournalEntry e;
        const auto kind = payload[0];
        const std::size_t nameLength = get(payload, 1, 2);
        if ((kind != static_cast<std::uint8_t>(JournalEntry::Kind::Length)
             && kind != static_cast<std::uint8_t>(JournalEntry::Kind::Bytes))
            || nameLength > size - PayloadHead)
            foreign(path);
        e.kind = static_cast<JournalEntry::Kind>(kind);
        e.name.assign(reinterpret_cast<const char*>(payload.data()) + 3, nameLength);
        e.at = static_cast<std::int64_t>(get(payload, 3 + nameLength, 8));
        e.bytes.assign(payload.begin() + static_cast<std::ptrdiff_t>(PayloadHead + nameLength), payload.end());
        if (!plainName(e.name) || e.at < 0 || (e.kind == JournalEntry::Kind::Length && !e.bytes.empty()))
            foreign(path);
        entries.push_back(std::move(e));
        at += 4 + size + 4;
    }
    return entries;
}

// Runs step; the first failure is kept and the next steps still run, so
// that as much as possible is put back.
template <class Step>
void attempt(std::exception_ptr& first, Step&& step)
{
    try {
        step();
    } catch (...) {
        if (!first)
            first = std::current_exception();
    }
}

} // namespace

RollbackJournal::RollbackJournal(std::string dir) : dir_(std::move(dir)) {}

std::string RollbackJournal::path() const { return join(dir_, RollbackJournalName); }

void RollbackJournal::append(std::span<const JournalEntry> entries)
{
    if (broken_)
        throw FileError(FileError::Kind::Io, path(), "The journal of this change could not be written.");
    std::vector<std::uint8_t> bytes;
    if (!created_)
        bytes.assign(Magic.begin(), Magic.end());
    for (const JournalEntry& e : entries)
        encodeEntry(bytes, e);
    // Until this append is through, a torn entry may end the journal and
    // nothing may follow it.
    broken_ = true;
    if (created_) {
        file_.writeAll(bytes);
        file_.sync();
    } else {
        // A journal already there holds what an earlier change needs put
        // back, and a replacement's journal files that are still to be
        // renamed; writing now would mix a new change into either.
        if (fileExists(path()))
            throw FileError(FileError::Kind::Io, path(),
                            "A change that could not be put back is waiting in this file to be undone; close the "
                            "league and open it again before changing it.");
        if (fileExists(join(dir_, ReplaceJournalName)))
            throw FileError(FileError::Kind::Io, join(dir_, ReplaceJournalName),
                            "A rewrite of the league's files is not finished; close the league and open it again "
                            "before changing it.");
        // Written whole under another name first, so that the journal's name
        // never stands for a journal without its beginning.
        const std::string temp = join(dir_, RollbackJournalTemp);
        try {
            removeFile(temp);
            FileHandle f = FileHandle::open(temp, FileHandle::Write | FileHandle::Create | FileHandle::Exclusive);
            f.writeAll(bytes);
            f.sync();
            f.close();
            renameFile(temp, path());
        } catch (...) {
            discardFile(temp);
            throw;
        }
        created_ = true;
        // The journal's name must last before the first write it guards.
        syncFolder(dir_);
        file_ = FileHandle::open(path(), FileHandle::Write | FileHandle::Append);
    }
    broken_ = false;
}

void RollbackJournal::remove()
{
    file_ = FileHandle();
    removeFile(path());
    created_ = false;
    broken_ = false;
    try {
        syncFolder(dir_);
    } catch (const FileError&) {
        // Every file written is flushed: should the removal not outlast a
        // crash, opening the league undoes the whole change, never a part.
    }
}

bool playBackRollbackJournal(const std::string& dir)
{
    const std::string journal = join(dir, RollbackJournalName);
    if (!fileExists(journal))
        return false;
    const std::vector<std::uint8_t> bytes = readFile(journal);
    const std::vector<JournalEntry> entries = decode(bytes, journal);

    // Locked like the league's files, so that a change another running copy
    // is making is never undone under it.
    // A file the change found empty (the record book's split files are made
    // just before their first save) may be missing after a power cut that
    // kept the journal's name but not the file's: it held nothing to put back.
    std::map<std::string, bool> heldNothing;
    for (const JournalEntry& e : entries)
        if (e.kind == JournalEntry::Kind::Length && !heldNothing.contains(e.name))
            heldNothing[e.name] = e.at == 0;
    std::map<std::string, FileHandle> files;
    for (const JournalEntry& e : entries) {
        if (files.contains(e.name))
            continue;
        const std::string path = join(dir, e.name);
        if (heldNothing[e.name] && !fileExists(path))
            continue;
        FileHandle f = FileHandle::open(path, FileHandle::Read | FileHandle::Write);
        if (!f.tryLock(FileHandle::Lock::Exclusive))
            throw FileError(FileError::Kind::InUse, path, "The file is currently in use.", EWOULDBLOCK);
        files.emplace(e.name, std::move(f));
    }

    std::exception_ptr first;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const auto found = files.find(it->name);
        if (found == files.end())
            continue; // missing and empty before the change: see above
        FileHandle& f = found->second;
        attempt(first, [&] {
            if (it->kind == JournalEntry::Kind::Bytes)
                f.writeAt(it->at, it->bytes);
            else if (f.size() > it->at)
                f.truncate(it->at);
        });
    }
    for (auto& [name, f] : files)
        attempt(first, [&f = f] { f.sync(); });
    if (first)
        std::rethrow_exception(first);
    files.clear();
    removeFile(journal);
    syncFolder(dir);
    return true;
}

} // namespace vkr
