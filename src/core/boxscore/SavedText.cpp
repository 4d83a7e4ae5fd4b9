#include "SavedText.h"

#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/ReplaceFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace vkr {

namespace {

std::string onDisk(const QString& path) { return QFile::encodeName(path).toStdString(); }

class BadFileName : public std::runtime_error {
public:
    BadFileName() : std::runtime_error("Bad file name or number") {}
};

} // namespace

void writeSavedText(const SaveTarget& target, std::string_view bytes)
{
    if (target.refused || target.path.isEmpty())
        throw BadFileName();
    const std::string path = onDisk(target.path);
    if (target.emptyFirst) {
        replaceFileWithBytes(path, bytes);
        return;
    }
    // A link in the folder is not followed out of it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), path);
    try {
        writeFdBytes(fd, bytes);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        throw std::system_error(errno, std::generic_category(), path);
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
