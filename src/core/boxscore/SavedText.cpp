#include "SavedText.h"

#include "common/FileIo.h"
#include "common/NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <system_error>
#include <utility>

namespace vkr {

namespace {

std::string onDisk(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The file the user picked is written where its links lead, as any editor
// writes it; names built from game data are never followed (O_NOFOLLOW).
QString followLinks(const QString& path)
{
    const QFileInfo info(path);
    if (const QString real = info.canonicalFilePath(); !real.isEmpty())
        return real;
    return info.isSymLink() ? info.symLinkTarget() : path;
}

class BadFileName : public std::runtime_error {
public:
    BadFileName() : std::runtime_error("Bad file name or number") {}
};

// A name of the folder that is a link leading out of it: refused before
// anything is written, and told in words rather than as error 52.
class LinkOutOfFolder : public std::runtime_error {
public:
    explicit LinkOutOfFolder(const QString& path)
        : std::runtime_error(("This file is a link leading out of the folder " + QFileInfo(path).path()
                              + "; box scores are not written through it.")
                                 .toStdString())
    {
    }
};

// A name that is one of the league's files, or a league file's name in
// another letter case: refused before anything is written, and told why.
class LeagueFileTarget : public std::runtime_error {
public:
    explicit LeagueFileTarget(const QString& path)
        : std::runtime_error((QFileInfo(path).fileName()
                              + " is a file of the league (or has the name of one); box scores are never saved "
                                "in the league's files.")
                                 .toStdString())
    {
    }
};

std::string targetPath(const SaveTarget& target)
{
    return onDisk(target.userNamed ? followLinks(target.path) : target.path);
}

bool refused(const SaveTarget& target) { return target.refused || target.path.isEmpty(); }

} // namespace

// What writing the target's first game would have found: a target that
// cannot be written fails here, before any target is written, so the games
// that came after its first one go nowhere. A file not there yet is made
// empty and filled by write(); it is removed again when it keeps nothing.
void SavedTextWriter::open(Gathered& g)
{
    const std::string path = targetPath(g.target);
    // A link in the folder is not followed out of it.
    int err = 0;
    if (!g.target.emptyFirst) {
        if (FileHandle::tryOpen(path, FileHandle::Write | FileHandle::Append | FileHandle::NoFollow, err).isOpen())
            return;
        if (err != ENOENT)
            throw systemError(path, err);
    }
    FileHandle made = FileHandle::tryOpen(
        path, FileHandle::Write | FileHandle::Create | FileHandle::Exclusive | FileHandle::NoFollow, err);
    if (made.isOpen()) {
        made.close();
        g.made = true;
        return;
    }
    if (err != EEXIST || !g.target.emptyFirst)
        throw systemError(path, err);
    // An existing name is replaced through a temporary file renamed over it,
    // which no folder of that name lets happen.
    if (isFolder(path))
        throw systemError(path, EISDIR);
}

namespace {

// What a failed write left in a file, past where the save's bytes began:
// the file's length tells, since a write that stops short keeps what went
// in before it. Nothing when even that cannot be learnt.
std::int64_t bytesIn(const FileHandle& f, std::int64_t start) noexcept
{
    try {
        return std::max<std::int64_t>(f.size() - start, 0);
    } catch (...) {
        return 0;
    }
}

// Cuts a written file back to length, or removes a file this save made when
// it keeps nothing. It follows another failure, which is the one reported: a
// cut that fails as well leaves the file longer, never shorter.
void cutBack(const std::string& path, bool made, std::int64_t length) noexcept
{
    if (made && length == 0) {
        discardFile(path);
        return;
    }
    try {
        FileHandle f = FileHandle::open(path, FileHandle::Write | FileHandle::NoFollow);
        f.truncate(length);
        f.close();
    } catch (...) {
    }
}

} // namespace

std::int64_t SavedTextWriter::lengthBefore(const Gathered& g, std::size_t before)
{
    std::int64_t n = 0;
    for (std::size_t i = 0; i < g.texts.size() && g.games[i] < before; ++i)
        n += static_cast<std::int64_t>(g.texts[i].size());
    return n;
}

// The first of the target's games (before `before`) whose text did not go
// wholly into the `in` bytes written, and the length of the whole texts
// ahead of it. Had every byte gone in, the failure came with the last game.
SavedTextWriter::Cut SavedTextWriter::cutAt(const Gathered& g, std::size_t before, std::int64_t in)
{
    std::size_t count = 0;
    while (count < g.texts.size() && g.games[count] < before)
        ++count;
    std::int64_t keep = 0;
    std::size_t i = 0;
    for (; i + 1 < count && keep + static_cast<std::int64_t>(g.texts[i].size()) <= in; ++i)
        keep += static_cast<std::int64_t>(g.texts[i].size());
    return {g.games[i], keep};
}

void SavedTextWriter::cutTo(Gathered& g, std::size_t before)
{
    if (g.end < 0)
        return;
    const std::int64_t want = g.start + lengthBefore(g, before);
    if (want >= g.end)
        return;
    cutBack(targetPath(g.target), g.made, want);
    g.end = g.made && want == 0 ? -1 : want;
}

// The target's texts of the games before `before`, in one write. A write
// that fails leaves what writing game by game would have: the whole games
// that went in before the failure (a replace puts those in place of the old
// file, or, with none, leaves the old file whole) and nothing of the game
// that did not go in whole, which the stop names.
std::optional<SavedTextWriter::Stop> SavedTextWriter::write(Gathered& g, std::size_t before)
{
    std::vector<std::string_view> pieces;
    pieces.reserve(g.texts.size());
    for (std::size_t i = 0; i < g.texts.size() && g.games[i] < before; ++i)
        pieces.emplace_back(g.texts[i]);
    const std::string path = targetPath(g.target);
    if (g.target.emptyFirst && !g.made) {
        std::optional<Stop> stop;
        std::int64_t kept = lengthBefore(g, before);
        try {
            atomicReplace(path, [&](const std::string& temp) {
                FileHandle f = FileHandle::open(temp, FileHandle::Write);
                try {
                    f.writePieces(pieces);
                } catch (...) {
                    const Cut cut = cutAt(g, before, bytesIn(f, 0));
                    stop = Stop{cut.game, std::current_exception()};
                    kept = cut.keep;
                    if (kept == 0)
                        throw;
                    f.truncate(kept);
                }
                f.close();
            });
        } catch (...) {
            // Nothing replaced: the old file stays whole, and the save ends
            // at this target's first game.
            return Stop{g.games.front(), stop ? stop->failure : std::current_exception()};
        }
        g.start = 0;
        g.end = kept;
        return stop;
    }

    // A file that was not there has no old contents to keep safe: it is
    // filled in place, which spares a save of many new files a flush each.
    // An append adds at the end of what the file holds.
    FileHandle f;
    try {
        f = FileHandle::open(path, FileHandle::Write | (g.made ? 0u : unsigned{FileHandle::Append}) | FileHandle::NoFollow);
        g.start = g.made ? 0 : f.size();
    } catch (...) {
        if (g.made)
            discardFile(path);
        return Stop{g.games.front(), std::current_exception()};
    }
    std::int64_t in = 0;  // a failed close vouches for none of it
    try {
        try {
            f.writePieces(pieces);
        } catch (...) {
            in = bytesIn(f, g.start);
            throw;
        }
        f.close();
    } catch (...) {
        const Cut cut = cutAt(g, before, in);
        f = FileHandle();
        cutBack(path, g.made, g.start + cut.keep);
        g.end = g.made && cut.keep == 0 ? -1 : g.start + cut.keep;
        return Stop{cut.game, std::current_exception()};
    }
    g.end = g.start + lengthBefore(g, before);
    return std::nullopt;
}

void SavedTextWriter::add(const SaveTarget& target, std::string bytes)
{
    if (refused(target)) {
        finish();
        failedPath_ = target.path;
        if (target.leagueFile)
            throw LeagueFileTarget(target.path);
        if (target.linkOut)
            throw LinkOutOfFolder(target.path);
        throw BadFileName();
    }
    bytes_ += bytes.size();
    const std::size_t game = games_++;
    if (const auto it = slotOf_.constFind(target.path); it != slotOf_.cend()) {
        gathered_[*it].texts.push_back(std::move(bytes));
        gathered_[*it].games.push_back(game);
    } else {
        slotOf_.insert(target.path, gathered_.size());
        gathered_.push_back({target, {}, {}, false});
        gathered_.back().texts.push_back(std::move(bytes));
        gathered_.back().games.push_back(game);
    }
    if (bytes_ > mostGathered_)
        finish();
}

void SavedTextWriter::finish()
{
    std::vector<Gathered> all = std::exchange(gathered_, {});
    slotOf_.clear();
    bytes_ = 0;
    // The targets are opened in the order of their first games; the first
    // that cannot be opened ends the save at its first game, as writing game
    // by game would have: every target opened before it gets only the games
    // that came before that one.
    std::size_t opened = 0;
    std::size_t before = SIZE_MAX;
    std::exception_ptr failure;
    for (; opened < all.size(); ++opened) {
        try {
            open(all[opened]);
        } catch (...) {
            failure = std::current_exception();
            failedPath_ = all[opened].target.path;
            before = all[opened].games.front();
            break;
        }
    }
    // A write that fails ends the save at the game it failed on, which may
    // come before games already written to the targets ahead of it: those
    // are cut back to the games before it, and the targets after it still
    // get the games that came earlier still. The failure reported is the
    // one at the earliest game, the one writing game by game would have met.
    for (std::size_t i = 0; i < opened && all[i].games.front() < before; ++i) {
        const std::optional<Stop> stop = write(all[i], before);
        if (!stop)
            continue;
        before = stop->game;
        failure = stop->failure;
        failedPath_ = all[i].target.path;
        for (std::size_t j = 0; j < i; ++j)
            cutTo(all[j], before);
    }
    // Files made empty for targets that got nothing go again.
    for (std::size_t i = 0; i < opened; ++i)
        if (all[i].made && all[i].end < 0)
            discardFile(targetPath(all[i].target));
    if (failure)
        std::rethrow_exception(failure);
}

void writeSavedText(const SaveTarget& target, std::string_view bytes)
{
    SavedTextWriter writer;
    writer.add(target, std::string(bytes));
    writer.finish();
}

QString saveFailureText(const QString& path, int number, const QString& description)
{
    return "An error occurred while writing to " + path + ".\r\n" + description + " RC="
           + QString::fromStdString(withLeadingBlank(number));
}

QString saveFailureText(const QString& path, const SaveFailure& failure)
{
    if (!failure.showNumber)
        return "An error occurred while writing to " + path + ".\r\n" + failure.description;
    return saveFailureText(path, failure.number, failure.description);
}

SaveFailure saveFailure(const std::exception& e)
{
    if (dynamic_cast<const LinkOutOfFolder*>(&e) || dynamic_cast<const LeagueFileTarget*>(&e))
        return {SaveErrBadName, QString::fromStdString(e.what()), false};
    if (dynamic_cast<const BadFileName*>(&e))
        return {SaveErrBadName, QString::fromUtf8(e.what())};
    if (const auto* se = dynamic_cast<const std::system_error*>(&e))
        return {errorNumber(e), QString::fromLocal8Bit(se->code().message())};
    return {errorNumber(e), QString::fromLocal8Bit(e.what())};
}

} // namespace vkr
