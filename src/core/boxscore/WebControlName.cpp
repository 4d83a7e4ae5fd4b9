// Class names of the web user controls: a league prefix, the league's number
// from League.id and the game's number from its caption.
#include "boxscore/LeagueIdRecord.h"
#include "boxscore/NewspaperMarkup.h"

#include "common/LeagueDir.h"
#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/TextRoutines.h"
#include "common/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace vkr {
namespace {

const char* prefixText(ClassPrefix p)
{
    switch (p) {
    case ClassPrefix::Tero: return "TERO_";
    case ClassPrefix::Mirva: return "MIRVA_";
    case ClassPrefix::Duno: break;
    }
    return "DUNO_";
}

std::optional<std::int16_t> leagueNumber(std::int32_t id)
{
    if (id < INT16_MIN || id > INT16_MAX)
        return std::nullopt;
    return static_cast<std::int16_t>(id);
}

} // namespace

std::optional<std::int16_t> GameNumberFromCaption(std::string_view caption)
{
    // The first blank is looked for in the trimmed caption, so a caption
    // with a leading blank (" Game 5") still gives its number.
    const std::string t = trimBlanks(RemoveChar(caption, std::string_view("\0", 1)));
    const auto blank = t.find(' ');
    const std::string number = blank == std::string::npos ? t : t.substr(blank + 1);
    if (number.empty())
        return std::int16_t{0};
    // The game number may be written with blanks inside it ("Game 1 2").
    return toInt16(roundHalfEven(readNumber(number, InnerBlanks::Skip)));
}

std::optional<std::string> WebControlClassName(ClassPrefix prefix, std::int32_t leagueId, std::string_view caption)
{
    const auto league = leagueNumber(leagueId);
    const auto game = GameNumberFromCaption(caption);
    if (!league || !game)
        return std::nullopt;
    return prefixText(prefix) + std::to_string(*league) + "_" + formatPicture(*game, "000");
}

std::int32_t ReadLeagueId(const std::string& leagueDir)
{
    const FoundFile f = findLeagueFile(leagueDir, LeagueIdFileName);
    if (f.status == FoundFile::Status::Missing)
        throw FileError(FileError::Kind::NotFound, f.path,
                        "the file that holds the league's number for web controls is missing", ENOENT);
    if (f.status == FoundFile::Status::Ambiguous)
        throw FileError(FileError::Kind::Damaged, f.path, "more than one file of this name differs only in case");
    const std::vector<std::uint8_t> bytes = readWholeFile(f.path, LeagueIdRecord::Size);
    if (bytes.size() < 4)
        throw FileError(FileError::Kind::Damaged, f.path, "the file is too short to hold the league's number");
    std::vector<std::uint8_t> record(bytes.begin(), bytes.begin() + std::min(bytes.size(), LeagueIdRecord::Size));
    record.resize(LeagueIdRecord::Size, 0);
    return LeagueIdRecord(record).LeagueId();
}

BuiltWebControl BuildWebControl(GameRecord game, const BoxScoreOptions& options, const HTMLStyleSet& styles,
                                ClassPrefix prefix, const std::string& leagueDir)
{
    // The game number comes from the caption before the build cuts it.
    const std::string caption = game.Caption();
    const std::int32_t id = ReadLeagueId(leagueDir);
    if (!leagueNumber(id))
        throw FileError(FileError::Kind::Damaged, findLeagueFile(leagueDir, LeagueIdFileName).path,
                        "the league number " + std::to_string(id) + " does not fit a class name");
    const auto name = WebControlClassName(prefix, id, caption);
    if (!name)
        throw std::runtime_error("The game number in the caption \"" + RemoveNulls(caption)
                                 + "\" does not fit a class name.");
    BuiltWebControl out;
    out.box = CreateNewspaperSummaryASCX(std::move(game), options, styles, *name);
    out.className = *name;
    return out;
}

} // namespace vkr
