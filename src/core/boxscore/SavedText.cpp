#include "SavedText.h"

#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/ReplaceFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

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

// Writes bytes to fd and closes it; a file made for this write goes again
// when the write fails.
void writeAndClose(int fd, const std::string& path, std::string_view bytes, bool made)
{
    int err = 0;
    try {
        writeFdBytes(fd, bytes);
    } catch (const std::system_error& e) {
        err = e.code().value();
    }
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0)
        return;
    if (made)
        ::unlink(path.c_str());
    throw std::system_error(err, std::generic_category(), path);
}

} // namespace

void writeSavedText(const SaveTarget& target, std::string_view bytes)
{
    if (target.refused || target.path.isEmpty())
        throw BadFileName();
    const std::string path = onDisk(target.userNamed ? followLinks(target.path) : target.path);
    if (target.emptyFirst) {
        // A file not there yet has no old contents to keep safe: it is made
        // in place (and removed again if the write fails), which spares a
        // save of many new files a flush each.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            writeAndClose(fd, path, bytes, true);
            return;
        }
        if (errno != EEXIST)
            throw std::system_error(errno, std::generic_category(), path);
        replaceFileWithBytes(path, bytes);
        return;
    }
    // A link in the folder is not followed out of it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), path);
    writeAndClose(fd, path, bytes, false);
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
        return {se->code().value(), QString::fromLocal8Bit(std::strerror(se->code().value()))};
    if (const auto* fe = dynamic_cast<const FileError*>(&e))
        return {fe->sysError() != 0 ? fe->sysError() : EIO, QString::fromLocal8Bit(fe->what())};
    return {EIO, QString::fromLocal8Bit(e.what())};
}

} // namespace vkr
