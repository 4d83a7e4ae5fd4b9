#include "GameMaintenance.h"

#include "GameList.h"

#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include "common/FileIo.h"
#include "common/FileSetReplace.h"
#include "common/LeagueEdit.h"

#include <cerrno>

#include <algorithm>

namespace vkr {

namespace {

constexpr const char* UpdateTitle = "Cannot Update Game File";

GameOutcome failure(const GameFileError& err, MessageText message)
{
    return {false, err, std::move(message)};
}

// "<lead>" CR LF CR LF "<description>, RC= <number>", as every write failure
// of the box-score window is told.
MessageText writeFailureMessage(const std::string& lead, const GameFileError& err, const std::string& title)
{
    return {lead + "\r\n\r\n" + err.description + ", RC=" + withLeadingBlank(err.number), title,
            MessageIcon::Exclamation, MessageButtons::OK};
}

// A failed update of a game in place: a file open for reading only gets the
// advice to free it; any other failure its description and number.
MessageText updateFailureMessage(const GameFileError& err)
{
    if (err.number == GameErrReadOnly)
        return {"The game file is open for read only. To get write access to the file, close Brevix, close VESK "
                "or any other application using the game file, and restart Brevix.",
                UpdateTitle, MessageIcon::Information, MessageButtons::OK};
    return writeFailureMessage("An error occurred while updating the game file:", err, UpdateTitle);
}

std::string verbTitle(bool move) { return move ? "MOVE Games" : "DELETE Games"; }

// Hands the games records of from to put as records firstTarget,
// firstTarget + 1, ..., reading runs of neighbouring records in blocks.
template <class Put>
void copyRecords(const GameFile& from, const std::vector<int>& records, Put&& put, std::int64_t firstTarget)
{
    constexpr std::size_t Block = 32;
    std::vector<GameRecord> buf(std::min(Block, records.size()));
    std::size_t i = 0;
    std::int64_t target = firstTarget;
    while (i < records.size()) {
        std::size_t run = 1;
        while (i + run < records.size() && run < Block && records[i + run] == records[i] + static_cast<int>(run))
            ++run;
        const std::span<GameRecord> games(buf.data(), run);
        from.readGames(records[i], games);
        for (const GameRecord& g : games)
            put(target++, g);
        i += run;
    }
}

// The rebuilt file keeps the old one's permissions; one it cannot take is
// no reason to give up the rebuild.
void copyPermissions(const std::string& from, const std::string& to)
{
    try {
        if (fileExists(from))
            FileHandle::open(to, FileHandle::Read).setPermissions(permissionsOf(from, 0));
    } catch (const FileError&) {
    }
}

} // namespace

MessageText sameFileRefusal()
{
    return {"You cannot copy or move into the same file you already have open.  Please select a different file.",
            "Cannot copy/move", MessageIcon::Information, MessageButtons::OK};
}

GameOutcome copyGames(const GameFile& source, const std::vector<int>& records, GameFile& target, bool move)
{
    const std::int64_t oldCount = target.count();
    try {
        // One change of the target's folder: a failure cuts the target back
        // to its old length, and so does the recovery after a crash.
        editFiles([&](LeagueEdit& edit) {
            copyRecords(source, records, [&](std::int64_t n, const GameRecord& g) { edit.write(target.file(), n, g); },
                        oldCount + 1);
        });
    } catch (const FileError& e) {
        const GameFileError err = gameFileError(e);
        return failure(err, writeFailureMessage("An error occurred while copying the games to " + target.shownPath() + ":",
                                                err, move ? "Move Games" : "Copy Games"));
    }
    if (move)
        return {};
    return {true, {}, {"Selected games have been copied successfully.", "Copy Games", MessageIcon::Information,
                       MessageButtons::OK}};
}

MessageText moveSuccess()
{
    return {"Selected games have been moved successfully.", "Move Games", MessageIcon::Information,
            MessageButtons::OK};
}

MessageText removeQuestion(int count, bool move)
{
    const std::string verb = move ? "move" : "delete";
    const std::string capital = move ? "MOVE" : "DELETE";
    const bool one = count == 1;
    return {"Are you SURE you want to " + capital + withLeadingBlank(count) + (one ? " game" : " games") + "?  Once "
                + verb + "d, " + (one ? "it" : "they") + " cannot be recovered.",
            verbTitle(move), MessageIcon::Question, MessageButtons::YesNo};
}

GameOutcome rebuildGameFile(GameFile& file, const std::vector<int>& keep, bool move)
{
    const std::string path = file.path();
    const std::string shown = file.shownPath();
    auto told = [&](const GameFileError& err) {
        return failure(err, writeFailureMessage("An error occurred while removing the games from " + shown
                                                    + "; the file is unchanged:",
                                                err, verbTitle(move)));
    };
    if (file.isReadOnly())
        return told({GameErrReadOnly, "The file is open for reading only."});

    // The games kept go to a temporary file the journal names first, which
    // takes the game file's place at the change's commit: a crash leaves the
    // old file or the rebuilt one, and the recovery removes or renames the
    // temporary file.
    try {
        editFiles([&](LeagueEdit& edit) {
            const std::string tmpPath = edit.makeTemporary(path, GameRebuildTempName, &file.file());
            RecordFile tmp;
            openThroughSeam(tmp, tmpPath, RecordFile::Access::ReadWrite);
            copyRecords(file, keep, [&](std::int64_t n, const GameRecord& g) { tmp.write(n, g); }, 1);
            copyPermissions(path, tmpPath);
            tmp.sync();
            tmp.close();
            const StagedReplacement rebuilt{path, GameRebuildTempName, &file.file()};
            edit.adoptStaged(std::span(&rebuilt, 1));
        });
    } catch (const ReplaceError& e) {
        // Committed: opening the file again below finishes the change
        // through the folder's recovery.
        if (!e.committed())
            return told({EIO, e.what()});
    } catch (const FileError& e) {
        return told(gameFileError(e));
    }
    file.close();
    const GameFile::OpenResult again = file.open(path, shown);
    if (!again.ok())
        return failure(again.error, again.message);
    return {};
}

std::string captionField(std::string_view answer)
{
    std::string c(answer.substr(0, GameRecord::CaptionWidth));
    c.resize(GameRecord::CaptionWidth, ' ');
    return c;
}

MessageText captionPrompt(const GameRecord& game)
{
    return {"Enter the new description for " + GameScorePart(game) + ".", "Edit Caption", MessageIcon::None,
            MessageButtons::OKCancel};
}

std::string captionEditText(const GameRecord& game)
{
    const std::string c = game.Caption();
    return c.substr(0, c.find('\0'));
}

GameOutcome changeCaption(GameFile& file, int recNo, std::string_view answer)
{
    if (answer.empty())
        return {};
    try {
        GameRecord game = file.read(recNo);
        game.setCaption(captionField(answer));
        editFiles([&](LeagueEdit& edit) { edit.write(file.file(), recNo, game); });
    } catch (const FileError& e) {
        const GameFileError err = gameFileError(e);
        return failure(err, updateFailureMessage(err));
    }
    return {};
}

std::string repairNameField(std::string_view field)
{
    std::string text = trimBlanks(field);
    text.resize(field.size(), '\0');
    return text;
}

void repairGameNames(GameRecord& game)
{
    constexpr std::size_t last = PlayerRecord::LastNameOffset;
    constexpr std::size_t first = PlayerRecord::FirstNameOffset;
    for (int slot = 0; slot < GameSlots; ++slot)
        for (std::size_t side : {GameRecord::HomePlayersOffset, GameRecord::VisitorPlayersOffset}) {
            const std::size_t at = GameRecord::playerOffset(side, slot);
            game.setText(at + first, PlayerRecord::FirstNameWidth,
                         repairNameField(game.text(at + first, PlayerRecord::FirstNameWidth)));
            game.setText(at + last, PlayerRecord::LastNameWidth,
                         repairNameField(game.text(at + last, PlayerRecord::LastNameWidth)));
        }
}

GameOutcome fixGameFileNames(const std::string& path, const std::string& shownPath, GameFile& shown)
{
    if (path.empty())
        return failure({}, {"No league is open. Open a league to repair the names in its game file.", "",
                            MessageIcon::Information, MessageButtons::OK});
    GameFile own;
    GameFile* f = &shown;
    if (!shown.isOpen() || !sameGameFile(shown.path(), path)) {
        const GameFile::OpenResult r = own.open(path, shownPath);
        if (!r.ok())
            return failure(r.error, r.message);
        f = &own;
    }
    try {
        const int count = f->count();
        // One change: a failure part way puts every game back as it was.
        editFiles([&](LeagueEdit& edit) {
            for (int n = 1; n <= count; ++n) {
                GameRecord game = f->read(n);
                const GameRecord before = game;
                repairGameNames(game);
                if (!(game == before))
                    edit.write(f->file(), n, game);
            }
        });
    } catch (const FileError& e) {
        const GameFileError err = gameFileError(e);
        return failure(err, updateFailureMessage(err));
    }
    return {true, {}, {"Finished", "", MessageIcon::None, MessageButtons::OK}};
}

} // namespace vkr
