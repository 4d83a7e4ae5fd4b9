#include "GameFile.h"

#include "common/ChangeJournal.h"
#include "common/FileIo.h"
#include "common/LeagueDir.h"
#include "common/LeagueEdit.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace vkr {

namespace {

GameFileOpenFn& seam()
{
    static GameFileOpenFn fn;
    return fn;
}

MessageText openFailureMessage(const std::string& path, const GameFileError& err)
{
    MessageText m;
    m.icon = MessageIcon::Exclamation;
    if (err.number == GameErrInUse)
        m.text = "Unable to open " + path + ".  The file is currently in use.";
    else
        m.text = "Unable to open " + path + ".\r\n" + err.description;
    return m;
}

} // namespace

GameFileError gameFileError(const FileError& e)
{
    switch (e.kind()) {
    case FileError::Kind::InUse:
        return {GameErrInUse, e.what()};
    case FileError::Kind::NoAccess:
        return {GameErrReadOnly, e.what()};
    default:
        // A fault the program found itself (a short read) has no errno: it is
        // told as the system's input/output error.
        return {errorNumber(e), e.what()};
    }
}

void setGameFileOpenSeam(GameFileOpenFn fn) { seam() = std::move(fn); }

void openThroughSeam(RecordFile& file, const std::string& path, RecordFile::Access access)
{
    if (seam()) {
        seam()(file, path, access);
        return;
    }
    file.open(path, GameRecord::Size, access == RecordFile::Access::ReadWrite, access);
}

void GameFile::write(int n, const GameRecord& game)
{
    editFiles([&](LeagueEdit& edit) { edit.write(file_, n, game); });
}

GameFile::OpenResult GameFile::open(const std::string& path, const std::string& shownPath)
{
    close();
    shownPath_ = shownPath.empty() ? path : shownPath;
    OpenResult r;
    try {
        // A change of the folder a crash cut short is undone or finished
        // first. One that cannot be (its files in use, its journal refused)
        // still lets the games be read; every change of the folder is
        // refused while its journal waits, and says why.
        try {
            recoverFolder(folderOf(path));
        } catch (const std::exception&) {
        }
        try {
            openThroughSeam(file_, path, RecordFile::Access::ReadWrite);
        } catch (const FileError& e) {
            if (e.kind() != FileError::Kind::NoAccess)
                throw;
            // Permission or a read-only medium: the file may still be read.
            openThroughSeam(file_, path, RecordFile::Access::ReadOnly);
        }
        // Reading the first game proves the file can be used; a file shorter
        // than one game has nothing to read and is judged by its length.
        if (file_.length() >= static_cast<std::int64_t>(RecordLength))
            (void)read(1);
    } catch (const FileError& e) {
        close();
        r.status = OpenStatus::Failed;
        r.error = gameFileError(e);
        r.message = openFailureMessage(shownPath_, r.error);
        return r;
    }
    if (file_.length() % static_cast<std::int64_t>(RecordLength) != 0) {
        close();
        r.status = OpenStatus::NotGameFile;
        r.message = {shownPath_ + " is not a valid game file.", "", MessageIcon::Information, MessageButtons::OK};
        return r;
    }
    r.status = OpenStatus::Opened;
    return r;
}

std::string leagueGameFilePath(const std::string& leagueDir)
{
    const FoundFile f = findLeagueFile(leagueDir, "GAMEFILE.DAT");
    return f.status == FoundFile::Status::Found ? f.path : leagueDir + "/GAMEFILE.DAT";
}

bool sameGameFile(const std::string& a, const std::string& b)
{
    return sameFile(a, b);
}

int gameFileFilterIndex(const std::string& fileName)
{
    std::string upper = fileName;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper.find(".DAT") != std::string::npos ? 1 : 2;
}

} // namespace vkr
