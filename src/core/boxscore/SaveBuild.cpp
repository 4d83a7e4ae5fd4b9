/*
 * Settles the kind and format of a save once and returns a callable to run for each game. Its
 * lambdas capture options, styles, prefix and folder by value, so it can outlive the choice it was
 * made from.
 */
#include "SaveBuild.h"

#include "boxscore/SaveOptions.h"
#include "common/RecordFile.h"

namespace vkr {

SaveBuilder saveBuilderFor(const SaveBuildChoice& choice, const Settings& brevix)
{
    BoxScoreOptions o = choice.options;
    // The kind alone decides this: whatever the caller's options held here is overwritten, and
    // kinds 0 and 2 both get false.
    o.detailed = choice.kind == 1;
    if (choice.kind != 2)
        return [o](const GameRecord& g) { return BuiltWebControl{CreateBoxScore(g, o), {}}; };
    // Nothing can change the colours while a save runs: read once per save.
    const HTMLStyleSet styles = choice.format == TextFormat ? HTMLStyleSet{} : LoadHTMLStyles(brevix);
    switch (choice.format) {
    case HtmlFormat:
        return [o, styles](const GameRecord& g) {
            return BuiltWebControl{CreateNewspaperSummaryHTML(g, o, styles), {}};
        };
    case WebControlFormat:
        return [o, styles, prefix = choice.prefix, dir = choice.leagueDir](const GameRecord& g) {
            return BuildWebControl(g, o, styles, prefix, dir);
        };
    // Takes TextFormat and also NoFormat (-1), so a newspaper save without a chosen format still
    // yields text.
    default:
        return [o](const GameRecord& g) { return BuiltWebControl{CreateNewspaperSummary(g, o), {}}; };
    }
}

QString buildFailureText(const QString& game, const std::exception& e)
{
    QString why = QString::fromLocal8Bit(e.what());
    // Only a FileError carries a path, which goes ahead of the reason.
    if (const auto* fe = dynamic_cast<const FileError*>(&e))
        why = QString::fromLocal8Bit(fe->path()) + ": " + why;
    return "The box score of " + game + " could not be built; nothing more was saved.\r\n" + why;
}

} // namespace vkr
