#include "TransactionLog.h"

#include "TransactionEntries.h"
#include "common/LeagueDir.h"
#include "common/RecordFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vkr {

TransactionLog::~TransactionLog()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::string TransactionLog::pathIn(const std::string& leagueDir)
{
    return findLeagueFile(leagueDir, TransactionLogName).path;
}

void TransactionLog::start(const std::string& path, bool discardOld)
{
    if (fd_ >= 0)
        stop();
    if (discardOld && ::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw systemError(path, errno);
    // O_APPEND: every entry goes to the end, whatever else wrote there.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        throw systemError(path, errno);
    fd_ = fd;
    path_ = path;
}

void TransactionLog::write(std::string_view entry)
{
    if (fd_ < 0)
        return;
    std::size_t done = 0;
    while (done < entry.size()) {
        const ssize_t n = ::write(fd_, entry.data() + done, entry.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw systemError(path_, n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
}

std::int64_t TransactionLog::stop()
{
    if (fd_ < 0)
        return 0;
    struct stat st {};
    const bool known = ::fstat(fd_, &st) == 0;
    const int closeResult = ::close(fd_);
    const int closeError = errno;
    fd_ = -1;
    if (closeResult != 0)
        throw systemError(path_, closeError);
    if (known && st.st_size == 0 && ::unlink(path_.c_str()) != 0 && errno != ENOENT)
        throw systemError(path_, errno);
    return known ? static_cast<std::int64_t>(st.st_size) : 0;
}

} // namespace vkr
