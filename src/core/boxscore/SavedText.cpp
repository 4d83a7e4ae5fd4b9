#include "SavedText.h"

#include "common/NumberText.h"
#include "common/ReplaceFile.h"

#include <QFile>
#include <QFileInfo>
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
// empty and filled by write(), which removes it again when it cannot.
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

// The target's texts of the games before `before`, in one write.
void SavedTextWriter::write(const Gathered& g, std::size_t before)
{
    std::vector<std::string_view> pieces;
    pieces.reserve(g.texts.size());
    for (std::size_t i = 0; i < g.texts.size() && g.games[i] < before; ++i)
        pieces.emplace_back(g.texts[i]);
    const std::string path = targetPath(g.target);
    if (g.made) {
        // A file that was not there has no old contents to keep safe: it is
        // filled in place (and removed again if that fails), which spares a
        // save of many new files a flush each.
        try {
            FileHandle f = FileHandle::open(path, FileHandle::Write | FileHandle::NoFollow);
            f.writePieces(pieces);
            f.close();
        } catch (...) {
            discardFile(path);
            throw;
        }
        return;
    }
    if (!g.target.emptyFirst) {
        FileHandle f = FileHandle::open(path, FileHandle::Write | FileHandle::Append | FileHandle::NoFollow);
        f.writePieces(pieces);
        f.close();
        return;
    }
    std::string whole;
    for (std::string_view t : pieces)
        whole += t;
    replaceFileWithBytes(path, whole);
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
    for (std::size_t i = 0; i < opened; ++i) {
        try {
            write(all[i], before);
        } catch (...) {
            failedPath_ = all[i].target.path;
            // Files made empty for targets that now get nothing go again.
            for (std::size_t j = i + 1; j < opened; ++j)
                if (all[j].made)
                    discardFile(targetPath(all[j].target));
            throw;
        }
    }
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
