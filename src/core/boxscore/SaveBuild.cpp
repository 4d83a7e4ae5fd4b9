#include "SaveBuild.h"

#include "boxscore/SaveOptions.h"
#include "common/RecordFile.h"

namespace vkr {

SaveBuilder saveBuilderFor(const SaveBuildChoice& choice, const Settings& brevix)
{
    BoxScoreOptions o = choice.options;
    o.detailed = choice.kind == 1;
    if (choice.kind != 2)
        return [o](GameRecord g) { return BuiltWebControl{CreateBoxScore(std::move(g), o), {}}; };
    switch (choice.format) {
    case HtmlFormat:
        return [o, &brevix](GameRecord g) {
            return BuiltWebControl{CreateNewspaperSummaryHTML(std::move(g), o, LoadHTMLStyles(brevix)), {}};
        };
    case WebControlFormat:
        return [o, &brevix, prefix = choice.prefix, dir = choice.leagueDir](GameRecord g) {
            return BuildWebControl(std::move(g), o, LoadHTMLStyles(brevix), prefix, dir);
        };
    default:
        return [o](GameRecord g) { return BuiltWebControl{CreateNewspaperSummary(std::move(g), o), {}}; };
    }
}

QString buildFailureText(const QString& game, const std::exception& e)
{
    QString why = QString::fromLocal8Bit(e.what());
    if (const auto* fe = dynamic_cast<const FileError*>(&e))
        why = QString::fromLocal8Bit(fe->path()) + ": " + why;
    return "The box score of " + game + " could not be built; nothing more was saved.\r\n" + why;
}

} // namespace vkr
