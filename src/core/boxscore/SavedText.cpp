#include "SavedText.h"

#include "common/NumberText.h"
#include "common/ReplaceFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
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

// The whole text of one target, in one write.
void writeTarget(const SaveTarget& target, const std::vector<std::string>& texts)
{
    const std::vector<std::string_view> pieces(texts.begin(), texts.end());
    const std::string path = onDisk(target.userNamed ? followLinks(target.path) : target.path);
    if (target.emptyFirst) {
        // A file not there yet has no old contents to keep safe: it is made
        // in place (and removed again if the write fails), which spares a
        // save of many new files a flush each.
        int err = 0;
        FileHandle made = FileHandle::tryOpen(
            path, FileHandle::Write | FileHandle::Create | FileHandle::Exclusive | FileHandle::NoFollow, err);
        if (made.isOpen()) {
            try {
                made.writePieces(pieces);
                made.close();
            } catch (...) {
                made = FileHandle();
                discardFile(path);
                throw;
            }
            return;
        }
        if (err != EEXIST)
            throw systemError(path, err);
        std::string whole;
        for (const std::string& t : texts)
            whole += t;
        replaceFileWithBytes(path, whole);
        return;
    }
    // A link in the folder is not followed out of it.
    FileHandle f = FileHandle::open(
        path, FileHandle::Write | FileHandle::Append | FileHandle::Create | FileHandle::NoFollow);
    f.writePieces(pieces);
    f.close();
}

bool refused(const SaveTarget& target) { return target.refused || target.path.isEmpty(); }

} // namespace

void SavedTextWriter::add(const SaveTarget& target, std::string bytes)
{
    if (refused(target)) {
        finish();
        failedPath_ = target.path;
        throw BadFileName();
    }
    bytes_ += bytes.size();
    if (const auto it = slotOf_.constFind(target.path); it != slotOf_.cend()) {
        gathered_[*it].texts.push_back(std::move(bytes));
    } else {
        slotOf_.insert(target.path, gathered_.size());
        gathered_.push_back({target, {}});
        gathered_.back().texts.push_back(std::move(bytes));
    }
    if (bytes_ > mostGathered_)
        finish();
}

void SavedTextWriter::finish()
{
    std::vector<Gathered> all = std::exchange(gathered_, {});
    slotOf_.clear();
    bytes_ = 0;
    for (const Gathered& g : all) {
        try {
            writeTarget(g.target, g.texts);
        } catch (...) {
            failedPath_ = g.target.path;
            throw;
        }
    }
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

SaveFailure saveFailure(const std::exception& e)
{
    if (dynamic_cast<const BadFileName*>(&e))
        return {SaveErrBadName, QString::fromUtf8(e.what())};
    if (const auto* se = dynamic_cast<const std::system_error*>(&e))
        return {errorNumber(e), QString::fromLocal8Bit(se->code().message())};
    return {errorNumber(e), QString::fromLocal8Bit(e.what())};
}

} // namespace vkr
