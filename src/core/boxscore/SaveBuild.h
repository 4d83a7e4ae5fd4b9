#pragma once
// The builder a save runs for every game, chosen once from the box-score
// kind and the save format: text box score, newspaper text, HTML page or
// web user control.

#include "boxscore/BoxScoreBuilders.h"
#include "boxscore/NewspaperMarkup.h"

#include <QString>
#include <functional>
#include <string>

namespace vkr {

class Settings;

struct SaveBuildChoice {
    int kind = 0;               // 0 Summary, 1 Detailed, 2 Newspaper
    int format = 0;             // SaveFormat; only the Newspaper kind reads it
    BoxScoreOptions options;    // the window's newspaper options
    ClassPrefix prefix = ClassPrefix::Duno;
    std::string leagueDir;      // where League.id is read for web controls
};

// The built game; className is set for a web control only. The game is
// taken by reference: a record is 20 KB, and a save builds hundreds.
using SaveBuilder = std::function<BuiltWebControl(const GameRecord&)>;

// The HTML styles are read from brevix when the builder is made, once per save.
SaveBuilder saveBuilderFor(const SaveBuildChoice& choice, const Settings& brevix);

// What the user is told when a game cannot be built (League.id missing,
// a number that does not fit a class name): the save stops there.
QString buildFailureText(const QString& matchupOrLine, const std::exception& e);

} // namespace vkr
