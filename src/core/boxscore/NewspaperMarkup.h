#pragma once
// The newspaper box score as an HTML page and as a web user control: the
// same content as the newspaper text, in markup, coloured by an HTML style
// set. Record text (caption, names, codes) is escaped before it reaches the
// markup. Pure functions of the game, the options and the styles; the
// caller loads the styles (LoadHTMLStyles) afresh for every page.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "boxscore/BoxScoreBuilders.h"
#include "boxscore/HTMLStyles.h"

namespace vkr {

// The page, "<HTML>" to "</body></html>" and its CR LF; no form feed.
BuiltBoxScore CreateNewspaperSummaryHTML(const GameRecord& game, const BoxScoreOptions& options,
                                         const HTMLStyleSet& styles);

// Three lines declaring a user control of the class name, then the page.
BuiltBoxScore CreateNewspaperSummaryASCX(const GameRecord& game, const BoxScoreOptions& options,
                                         const HTMLStyleSet& styles, std::string_view className);

// The league prefix of the class names, as chosen in the save options.
enum class ClassPrefix { Duno, Tero, Mirva };

// The game's number from its caption: the number after the first blank of
// the trimmed caption (the whole caption without a blank), 0 when there is
// none; nothing when it does not fit 16 bits.
std::optional<std::int16_t> GameNumberFromCaption(std::string_view caption);

// "TERO_12_005": prefix, league number, "_", game number of at least three
// digits. Nothing when the league or game number does not fit 16 bits.
std::optional<std::string> WebControlClassName(ClassPrefix prefix, std::int32_t leagueId, std::string_view caption);

// The league number in record 1 of League.id in the league directory, read
// afresh at each call. League.id is never created: a missing, short or
// unreadable file throws FileError naming it.
std::int32_t ReadLeagueId(const std::string& leagueDir);

struct BuiltWebControl {
    BuiltBoxScore box;
    std::string className;
};

// One game's web control with its class name, League.id read afresh.
// Throws FileError when League.id cannot give the league number or when the
// league or game number does not fit a class name.
BuiltWebControl BuildWebControl(GameRecord game, const BoxScoreOptions& options, const HTMLStyleSet& styles,
                                ClassPrefix prefix, const std::string& leagueDir);

} // namespace vkr
