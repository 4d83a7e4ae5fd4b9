#include "ChangeJournal.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <map>
#include <random>
#include <set>

namespace vkr {

namespace {

// Magic, version, reserved, salt, size cap, then the checksum of those.
constexpr std::array<std::uint8_t, 8> Magic = {'V', 'K', 'R', 'J', 'N', 'L', 0x1A, 0x02};
constexpr std::uint32_t Version = 2;
constexpr std::size_t HeaderSize = 8 + 4 + 4 + 8 + 8 + 4;
// Kind, name length, at, tag: the least an entry's payload holds.
constexpr std::size_t PayloadHead = 1 + 2 + 8 + 8;
constexpr std::size_t MaxName = 255;

// The names a waiting journal has: this version's and an earlier one's.
constexpr const char* WaitingJournalNames[] = {JournalName, OldUndoJournalName};

std::string join(const std::string& dir, const std::string& name) { return dir + "/" + name; }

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

std::uint32_t crc(std::uint32_t c, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const auto n = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1u << 30));
        c = static_cast<std::uint32_t>(::crc32(c, bytes.data(), n));
        bytes = bytes.subspan(n);
    }
    return c;
}

// An entry's checksum: seeded with the journal's salt and covering the
// entry's length, so that an entry of another journal, or a run of zeros,
// never passes for one of this journal.
std::uint32_t entrySeed(std::uint64_t salt, std::uint32_t length)
{
    std::vector<std::uint8_t> seed;
    put(seed, salt, 8);
    put(seed, length, 4);
    return crc(0, seed);
}

std::uint64_t freshSalt()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::vector<std::uint8_t> header(std::uint64_t salt)
{
    std::vector<std::uint8_t> h(Magic.begin(), Magic.end());
    put(h, Version, 4);
    put(h, 0, 4);
    put(h, salt, 8);
    put(h, JournalMaxBytes, 8);
    put(h, crc(0, h), 4);
    return h;
}

void encodeEntry(std::vector<std::uint8_t>& out, const JournalEntry& e, std::uint64_t salt)
{
    std::vector<std::uint8_t> payload;
    payload.reserve(PayloadHead + e.name.size() + e.bytes.size());
    payload.push_back(static_cast<std::uint8_t>(e.kind));
    put(payload, e.name.size(), 2);
    payload.insert(payload.end(), e.name.begin(), e.name.end());
    put(payload, static_cast<std::uint64_t>(e.at), 8);
    put(payload, e.tag, 8);
    payload.insert(payload.end(), e.bytes.begin(), e.bytes.end());
    const auto length = static_cast<std::uint32_t>(payload.size());
    put(out, length, 4);
    out.insert(out.end(), payload.begin(), payload.end());
    put(out, crc(entrySeed(salt, length), payload), 4);
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameNameAnyCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

// A name of the journal's folder and nothing else: a journal must not reach
// outside it, nor name itself.
bool plainName(const std::string& name)
{
    return !name.empty() && name.size() <= MaxName && name != "." && name != ".."
        && name.find('/') == std::string::npos && name.find('\0') == std::string::npos && !isJournalName(name);
}

} // namespace

JournalEntry JournalEntry::file(std::string name, std::int64_t oldLength, std::uint64_t inode)
{
    return {Kind::File, std::move(name), oldLength, inode, {}};
}

JournalEntry JournalEntry::oldBytes(std::string name, std::int64_t offset, std::vector<std::uint8_t> bytes)
{
    return {Kind::Bytes, std::move(name), offset, 0, std::move(bytes)};
}

JournalEntry JournalEntry::temp(std::string name) { return {Kind::Temp, std::move(name), 0, 0, {}}; }

JournalEntry JournalEntry::rename(std::string target, const std::string& tempName, std::int64_t length,
                                  std::uint32_t checksum)
{
    return {Kind::Rename, std::move(target), length, checksum, std::vector<std::uint8_t>(tempName.begin(), tempName.end())};
}

std::uint32_t contentChecksum(std::span<const std::uint8_t> bytes) { return crc(0, bytes); }

std::uint32_t fileChecksum(const std::string& path, std::int64_t& length)
{
    FileHandle f = FileHandle::open(path, FileHandle::Read | FileHandle::NoFollow);
    std::vector<std::uint8_t> buffer(std::size_t(1) << 20);
    std::uint32_t c = 0;
    length = 0;
    for (;;) {
        const std::size_t n = f.read(buffer);
        if (n == 0)
            break;
        c = crc(c, std::span<const std::uint8_t>(buffer.data(), n));
        length += static_cast<std::int64_t>(n);
    }
    return c;
}

bool isTemporaryName(const std::string& name)
{
    if (!plainName(name))
        return false;
    if (name.starts_with(".restore-") && name.size() > 9)
        return true;
    if (name.size() < 5)
        return false;
    const std::string ext = name.substr(name.size() - 4);
    return sameNameAnyCase(ext, ".NEW") || sameNameAnyCase(ext, ".TMP");
}

bool isJournalName(const std::string& name)
{
    for (const char* journal : {JournalName, JournalTemp, OldUndoJournalName, OldUndoJournalTemp})
        if (sameNameAnyCase(name, journal))
            return true;
    for (const char* journal : WaitingJournalNames)
        if (sameNameAnyCase(name, std::string(journal) + JournalHeldSuffix))
            return true;
    return false;
}

// ---------------------------------------------------------------- writing

ChangeJournal::ChangeJournal(std::string dir) : dir_(std::move(dir)) {}

std::string ChangeJournal::path() const { return join(dir_, JournalName); }

namespace {

std::string heldName(const std::string& journal) { return journal + JournalHeldSuffix; }

bool journalNamesTaken(const std::string& dir)
{
    return std::ranges::any_of(WaitingJournalNames, [&](const char* name) { return nameExists(join(dir, name)); });
}

bool journalsHeld(const std::string& dir)
{
    return std::ranges::any_of(WaitingJournalNames,
                               [&](const char* name) { return nameExists(heldName(join(dir, name))); });
}

std::string freeAsideName(const std::string& journal)
{
    std::string aside = journal + ".aside";
    for (int n = 2; nameExists(aside); ++n)
        aside = journal + ".aside" + std::to_string(n);
    return aside;
}

} // namespace

bool journalWaits(const std::string& dir) { return journalNamesTaken(dir) || journalsHeld(dir); }

void ChangeJournal::append(std::span<const JournalEntry> entries)
{
    if (broken_)
        throw FileError(FileError::Kind::Io, path(), "The journal of this change could not be written.");
    if (entries_ + entries.size() > JournalMaxEntries)
        throw FileError(FileError::Kind::Io, path(), "The change is too large for its journal.");
    if (!created_)
        salt_ = freshSalt();
    std::vector<std::uint8_t> bytes;
    if (!created_)
        bytes = header(salt_);
    for (const JournalEntry& e : entries)
        encodeEntry(bytes, e, salt_);
    // Until this append is through, a torn entry may end the journal and
    // nothing may follow it.
    broken_ = true;
    if (created_) {
        if (static_cast<std::uint64_t>(file_.size()) + bytes.size() > JournalMaxBytes)
            throw FileError(FileError::Kind::Io, path(), "The change is too large for its journal.");
        file_.writeAll(bytes);
        file_.sync();
    } else {
        // A journal already there holds what an earlier change needs undone
        // or finished; writing now would mix a new change into it, and the
        // next opening would undo the new change with the old one. The user
        // is told that nothing of this change was written, and the way out
        // the program offers: opening the folder again recovers it.
        if (overHeld_ ? journalNamesTaken(dir_) : journalWaits(dir_))
            throw FileError(FileError::Kind::Io,
                            nameExists(path()) ? path() : join(dir_, OldUndoJournalName),
                            "An earlier change that could not be finished or put back is waiting in this file, so "
                            "this change was not made: nothing was written. Open the league (or the game file) "
                            "again with File > Open: opening it puts the earlier change right, and this change can "
                            "then be made again. If it does not open, restore the league from a backup (File > "
                            "Backup Utility).");
        // Written whole under another name first, so that the journal's name
        // never stands for a journal without its beginning.
        const std::string temp = join(dir_, JournalTemp);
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
        nameLasts_ = false;
        file_ = FileHandle::open(path(), FileHandle::Write | FileHandle::Append);
        // Held while the change runs: another running copy's recovery never
        // takes a journal whose change is still being made for a waiting one.
        try {
            (void)file_.tryLock(FileHandle::Lock::Exclusive);
        } catch (const FileError&) {
            // A file system without locks: no other copy can hold one either.
        }
    }
    entries_ += entries.size();
    broken_ = false;
}

void ChangeJournal::makeNameLast()
{
    if (nameLasts_)
        return;
    syncFolder(dir_);
    nameLasts_ = true;
}

void ChangeJournal::commit(std::span<const JournalEntry> renames)
{
    std::vector<JournalEntry> entries(renames.begin(), renames.end());
    JournalEntry mark;
    mark.kind = JournalEntry::Kind::Commit;
    mark.at = static_cast<std::int64_t>(entries_ + entries.size());
    entries.push_back(std::move(mark));
    append(entries);
    committed_ = true;
}

void ChangeJournal::removeUnflushed()
{
    file_ = FileHandle();
    removeFile(path());
    created_ = false;
    committed_ = false;
    broken_ = false;
    nameLasts_ = false;
    entries_ = 0;
}

void ChangeJournal::remove()
{
    removeUnflushed();
    // A journal whose removal did not last would come back after a power
    // cut and undo a change that has been made, or take a later change's
    // temporary files of the same names for its own.
    syncFolder(dir_);
}

// ---------------------------------------------------------------- reading

JournalRefused::JournalRefused(std::string journal, const std::string& why)
    : std::runtime_error("The file " + journal + " cannot be used to recover the league's files: " + why
                         + "\nNothing was changed. Restore the league from a backup (the restore sets this file "
                           "aside), or move the file out of the league folder if you are sure the files are whole."),
      journal_(std::move(journal))
{
}

namespace {

// An entry as read: its data stays in the journal file and is read again
// when it is needed, so that memory grows with the number of entries, never
// with their bytes.
struct ReadEntry {
    JournalEntry::Kind kind;
    std::string name;
    std::int64_t at;
    std::uint64_t tag;
    std::int64_t dataAt;   // where the data stands in the journal file
    std::uint32_t dataLength;
    std::string renameFrom;
};

struct ReadJournal {
    std::vector<ReadEntry> entries;
    bool committed = false;
};

[[noreturn]] void refuse(const std::string& journal, const std::string& why) { throw JournalRefused(journal, why); }

std::span<const std::uint8_t> readExactly(const FileHandle& f, std::int64_t at, std::vector<std::uint8_t>& buffer,
                                          std::size_t n)
{
    buffer.resize(n);
    const std::size_t got = f.readAt(at, buffer);
    return std::span<const std::uint8_t>(buffer.data(), got);
}

ReadJournal readJournal(const FileHandle& f, const std::string& path)
{
    std::vector<std::uint8_t> buffer;
    const std::int64_t fileSize = f.size();
    const auto head = readExactly(f, 0, buffer, HeaderSize);
    if (head.size() < HeaderSize || !std::equal(Magic.begin(), Magic.end(), head.begin())
        || get(head, HeaderSize - 4, 4) != crc(0, head.first(HeaderSize - 4)))
        refuse(path, "it was not written by this program.");
    if (get(head, 8, 4) != Version)
        refuse(path, "it was written by another version of this program.");
    const std::uint64_t salt = get(head, 16, 8);
    const auto cap = static_cast<std::int64_t>(std::min<std::uint64_t>(get(head, 24, 8), JournalMaxBytes));
    const std::int64_t end = std::min(fileSize, cap);

    ReadJournal journal;
    std::map<std::string, std::int64_t> oldLength;  // File entries
    std::set<std::string> temps;
    std::vector<std::uint8_t> piece;
    std::int64_t at = static_cast<std::int64_t>(HeaderSize);
    while (end - at >= 8 && !journal.committed) {
        const auto lengthBytes = readExactly(f, at, buffer, 4);
        const auto length = static_cast<std::uint32_t>(get(lengthBytes, 0, 4));
        if (static_cast<std::int64_t>(length) > end - at - 8)
            break;  // torn: its write never finished
        // The checksum is taken in pieces: an entry may be large.
        std::uint32_t c = entrySeed(salt, length);
        std::vector<std::uint8_t> payloadHead;
        for (std::int64_t done = 0; done < length;) {
            const auto n = static_cast<std::size_t>(std::min<std::int64_t>(length - done, 1 << 20));
            const auto got = readExactly(f, at + 4 + done, piece, n);
            if (got.size() != n)
                return journal;
            c = crc(c, got);
            if (payloadHead.size() < PayloadHead + MaxName)
                payloadHead.insert(payloadHead.end(), got.begin(),
                                   got.begin() + static_cast<std::ptrdiff_t>(std::min(got.size(), PayloadHead + MaxName - payloadHead.size())));
            done += static_cast<std::int64_t>(n);
        }
        const auto check = readExactly(f, at + 4 + length, buffer, 4);
        if (check.size() != 4 || get(check, 0, 4) != c)
            break;  // torn, zero-filled or stale: the journal ends here

        // A whole entry of this journal: from here on anything out of place
        // was put there on purpose, and the journal is refused.
        if (journal.entries.size() >= JournalMaxEntries)
            refuse(path, "it holds more entries than any change makes.");
        if (length < PayloadHead)
            refuse(path, "an entry is too short.");
        const std::size_t nameLength = get(payloadHead, 1, 2);
        if (nameLength > MaxName || PayloadHead + nameLength > length)
            refuse(path, "an entry's name is too long.");
        ReadEntry e;
        e.kind = static_cast<JournalEntry::Kind>(payloadHead[0]);
        e.name.assign(reinterpret_cast<const char*>(payloadHead.data()) + 3, nameLength);
        e.at = static_cast<std::int64_t>(get(payloadHead, 3 + nameLength, 8));
        e.tag = get(payloadHead, 11 + nameLength, 8);
        e.dataAt = at + 4 + static_cast<std::int64_t>(PayloadHead + nameLength);
        e.dataLength = static_cast<std::uint32_t>(length - PayloadHead - nameLength);
        switch (e.kind) {
        case JournalEntry::Kind::File:
            if (!plainName(e.name) || e.at < 0 || e.dataLength != 0 || oldLength.contains(e.name))
                refuse(path, "an entry names a file no change of this program writes.");
            oldLength[e.name] = e.at;
            break;
        case JournalEntry::Kind::Bytes: {
            const auto file = oldLength.find(e.name);
            // Old bytes lie inside the file as it was: a place past its end
            // is a place no change kept.
            if (file == oldLength.end() || e.at < 0 || e.at > file->second
                || static_cast<std::int64_t>(e.dataLength) > file->second - e.at)
                refuse(path, "an entry puts bytes outside the file they were kept from.");
            break;
        }
        case JournalEntry::Kind::Temp:
            if (!isTemporaryName(e.name) || oldLength.contains(e.name))
                refuse(path, "an entry names a file that is not a temporary file of this program.");
            temps.insert(e.name);
            break;
        case JournalEntry::Kind::Rename: {
            if (e.dataLength > MaxName)
                refuse(path, "an entry's name is too long.");
            const auto from = readExactly(f, e.dataAt, piece, e.dataLength);
            e.renameFrom.assign(from.begin(), from.end());
            if (!plainName(e.name) || isTemporaryName(e.name) || !temps.contains(e.renameFrom) || e.at < 0)
                refuse(path, "an entry renames a file the change did not make.");
            break;
        }
        case JournalEntry::Kind::Commit:
            if (e.at != static_cast<std::int64_t>(journal.entries.size()) || !e.name.empty() || e.dataLength != 0)
                refuse(path, "its commit mark does not match its entries.");
            journal.committed = true;
            break;
        default:
            refuse(path, "an entry is of a kind this program does not write.");
        }
        journal.entries.push_back(std::move(e));
        at += 8 + length;
    }
    return journal;
}

// A file the journal names, opened without following a link and only when
// it is a plain file.
bool isPlainFile(const std::string& path)
{
    int err = 0;
    FileHandle f = FileHandle::tryOpen(path, FileHandle::Read | FileHandle::NoFollow, err);
    return err == 0 && f.isRegularFile();
}

FileHandle openNamed(const std::string& journal, const std::string& path)
{
    int err = 0;
    FileHandle f = FileHandle::tryOpen(path, FileHandle::Read | FileHandle::Write | FileHandle::NoFollow, err);
    if (err == ELOOP || (err == 0 && !f.isRegularFile()))
        refuse(journal, path + " is not a plain file.");
    if (err != 0)
        FileHandle::open(path, FileHandle::Read | FileHandle::Write | FileHandle::NoFollow);  // throws the reason
    return f;
}

void lock(FileHandle& f, const std::string& path)
{
    if (!f.tryLock(FileHandle::Lock::Exclusive))
        throw FileError(FileError::Kind::InUse, path, "The file is currently in use.", EWOULDBLOCK);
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

void undo(const std::string& dir, const std::string& path, const FileHandle& journalFile, const ReadJournal& journal)
{
    // Every file is checked and locked before the first is written.
    std::map<std::string, FileHandle> files;
    for (const ReadEntry& e : journal.entries) {
        if (e.kind != JournalEntry::Kind::File)
            continue;
        const std::string file = join(dir, e.name);
        if (!nameExists(file)) {
            // A file the change found empty (the record book's split files
            // are made just before their first save) may be gone after a
            // power cut that kept the journal's name but not the file's.
            if (e.at == 0)
                continue;
            refuse(path, file + ", which the change was writing, is gone.");
        }
        FileHandle f = openNamed(path, file);
        if (f.inode() != e.tag)
            refuse(path, file + " is not the file the journal was written for (the journal belongs to other files).");
        lock(f, file);
        files.emplace(e.name, std::move(f));
    }

    std::exception_ptr first;
    std::vector<std::uint8_t> piece;
    for (auto it = journal.entries.rbegin(); it != journal.entries.rend(); ++it) {
        const auto found = files.find(it->name);
        if (found == files.end())
            continue;
        FileHandle& f = found->second;
        attempt(first, [&] {
            if (it->kind == JournalEntry::Kind::Bytes) {
                for (std::uint32_t done = 0; done < it->dataLength;) {
                    const auto n = std::min<std::uint32_t>(it->dataLength - done, 1u << 20);
                    const auto bytes = readExactly(journalFile, it->dataAt + done, piece, n);
                    if (bytes.size() != n)
                        throw FileError(FileError::Kind::PastEnd, path, "The journal ended while it was read.");
                    f.writeAt(it->at + done, bytes);
                    done += n;
                }
            } else if (it->kind == JournalEntry::Kind::File && f.size() > it->at) {
                f.truncate(it->at);
            }
        });
    }
    for (auto& [name, f] : files)
        attempt(first, [&f = f] { f.sync(); });
    if (first)
        std::rethrow_exception(first);
    // A temporary file is the change's only when it is a plain file; one
    // that cannot be removed is harmless, its change being undone.
    for (const ReadEntry& e : journal.entries)
        if (e.kind == JournalEntry::Kind::Temp && isPlainFile(join(dir, e.name)))
            discardFile(join(dir, e.name));
}

void finish(const std::string& dir, const std::string& path, const ReadJournal& journal)
{
    // Each new file is the one the journal names (its length and checksum),
    // whether it still waits under its temporary name or is in place.
    std::vector<std::pair<std::string, std::string>> renames;
    std::vector<FileHandle> held;
    for (const ReadEntry& e : journal.entries) {
        if (e.kind != JournalEntry::Kind::Rename)
            continue;
        const std::string from = join(dir, e.renameFrom);
        const std::string to = join(dir, e.name);
        const bool waiting = nameExists(from);
        const std::string& file = waiting ? from : to;
        if (!nameExists(file))
            refuse(path, to + ", which the change put in place, is gone.");
        FileHandle f = openNamed(path, file);
        std::int64_t length = 0;
        if (fileChecksum(file, length) != static_cast<std::uint32_t>(e.tag) || length != e.at)
            refuse(path, file + " is not the file the journal was written for (the journal belongs to other files).");
        if (waiting && nameExists(to)) {
            FileHandle target = openNamed(path, to);
            lock(target, to);
            held.push_back(std::move(target));
        }
        held.push_back(std::move(f));
        if (waiting)
            renames.emplace_back(from, to);
    }
    for (const auto& [from, to] : renames)
        renameFile(from, to);
    syncFolder(dir);
}

} // namespace

namespace {

// The journal of dir undone or finished, as recoverFolder says; held
// journals beside it belong to its change (a restore's), and go aside with
// its finishing, before the journal that finished it goes.
bool recoverJournal(const std::string& dir)
{
    const std::string oldUndo = join(dir, OldUndoJournalName);
    if (nameExists(oldUndo))
        refuse(oldUndo, "it was left by an earlier version of this program, which could not finish a change.");
    const std::string path = join(dir, JournalName);
    if (!nameExists(path))
        return false;
    int err = 0;
    FileHandle journalFile = FileHandle::tryOpen(path, FileHandle::Read | FileHandle::NoFollow, err);
    if (err == ELOOP || (err == 0 && !journalFile.isRegularFile()))
        refuse(path, "it is not a plain file.");
    if (err != 0)
        FileHandle::open(path, FileHandle::Read | FileHandle::NoFollow);  // throws the reason
    // A change another running copy is making holds its journal locked.
    lock(journalFile, path);
    const ReadJournal journal = readJournal(journalFile, path);
    if (journal.committed) {
        finish(dir, path, journal);
        if (journalsHeld(dir)) {
            moveHeldJournalsAside(dir);
            syncFolder(dir);
        }
    } else {
        undo(dir, path, journalFile, journal);
    }
    journalFile.close();
    removeFile(path);
    syncFolder(dir);
    return true;
}

} // namespace

bool recoverFolder(const std::string& dir)
{
    const bool recovered = recoverJournal(dir);
    // Journals still held: their restore's change was undone, or had not
    // made its journal. They wait again under their names, as before it.
    if (!journalsHeld(dir))
        return recovered;
    putHeldJournalsBack(dir);
    recoverJournal(dir);
    return true;
}

HeldJournals holdJournalsAside(const std::string& dir)
{
    std::vector<JournalSetAside> moved;
    std::vector<FileHandle> locks;
    try {
        for (const char* name : WaitingJournalNames) {
            const std::string path = join(dir, name);
            if (!nameExists(path))
                continue;
            // One a restore held before it is here only when that restore's
            // own journal was refused: it is as much in the way.
            if (nameExists(heldName(path)))
                renameFile(heldName(path), freeAsideName(path));
            FileHandle held = FileHandle::open(path, FileHandle::Read | FileHandle::NoFollow);
            lock(held, path);
            renameFile(path, heldName(path));
            moved.push_back({path, heldName(path)});
            locks.push_back(std::move(held));
        }
        if (!moved.empty())
            syncFolder(dir);
    } catch (...) {
        // None held, as far as it goes: the caller goes on only when all are.
        for (const JournalSetAside& m : moved)
            try {
                renameFile(m.aside, m.journal);
            } catch (const FileError&) {
            }
        throw;
    }
    for (JournalSetAside& m : moved)
        m.aside = freeAsideName(m.journal);
    return {std::move(moved), std::move(locks)};
}

void moveHeldJournalsAside(const std::string& dir)
{
    for (const char* name : WaitingJournalNames) {
        const std::string path = join(dir, name);
        if (nameExists(heldName(path)))
            renameFile(heldName(path), freeAsideName(path));
    }
}

void putHeldJournalsBack(const std::string& dir)
{
    for (const char* name : WaitingJournalNames) {
        const std::string path = join(dir, name);
        if (!nameExists(heldName(path)))
            continue;
        FileHandle held = FileHandle::open(heldName(path), FileHandle::Read | FileHandle::NoFollow);
        lock(held, heldName(path));
        if (nameExists(path))
            throw FileError(FileError::Kind::Io, path,
                            "Another file has taken the name of the journal held aside as " + heldName(path) + ".");
        renameFile(heldName(path), path);
    }
    syncFolder(dir);
}

} // namespace vkr
