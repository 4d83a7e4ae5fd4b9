// frmBrevix: saving the selected games' box scores.
#include "frmBrevix.h"

#include "boxscore/BoxScoreSaving.h"
#include "boxscore/GameReadAhead.h"
#include "boxscore/SaveBuild.h"
#include "boxscore/SaveFolder.h"
#include "boxscore/SavedText.h"
#include "boxscore/frmSave.h"
#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/LeagueSession.h"
#include "common/Settings.h"
#include "common/WaitCursor.h"

#include <QAction>
#include <QListWidget>
#include <QRadioButton>

using namespace vkr::ui;

std::optional<QString> frmBrevix::chooseSaveFile(int format)
{
    // The Open dialog's own filter index and file name stay as they were:
    // this request is a dialog of its own.
    FileDialogRequest r;
    r.directory = SaveFolder();
    r.title = "Save Box Score";
    r.filter = "Text files (*.txt)|*.txt|HTML files (*.htm)|*.htm|All files (*.*)|*.*";
    const bool markup = optType_[2]->isChecked() && format != vkr::TextFormat;
    r.fileName = !markup ? "*.txt" : format == vkr::HtmlFormat ? "*.htm" : "*.ascx";
    r.filterIndex = markup ? 2 : 1;
    return dialogs().saveFile(this, r, session_.league());
}

void frmBrevix::DoSave()
{
    const int kind = optType_[0]->isChecked() ? 0 : optType_[1]->isChecked() ? 1 : 2;
    frmSave options(kind == 2, this);
    if (options.exec() != QDialog::Accepted)
        return;
    const int format = options.format();
    vkr::SaveNaming naming;
    naming.mode = static_cast<vkr::SaveFileMode>(options.fileMode());
    const bool append = options.append();
    if (naming.mode == vkr::SaveFileMode::OneFile) {
        const std::optional<QString> path = chooseSaveFile(format);
        if (!path) {
            options.Form_Unload();
            return;
        }
        naming.singleFile = *path;
        SaveFolder() = path->left(path->lastIndexOf('/') + 1);
    } else {
        naming.folder = options.folder();
        naming.leagueFolder = QString::fromStdString(GuardedLeague(session_.league()).directory());
    }
    naming.extension = options.extension();
    naming.suffix = options.suffix();
    naming.classNames = kind == 2 && format == vkr::WebControlFormat;

    WaitCursor wait;
    vkr::SaveBuildChoice choice;
    choice.kind = kind;
    choice.format = format;
    choice.options.oneGoalPerLine = findChild<QAction*>("mnuOptGoal")->isChecked();
    choice.options.expandedStats = findChild<QAction*>("mnuOptExpand")->isChecked();
    choice.prefix = options.classPrefix();
    choice.leagueDir = leaguePath_.toStdString();
    const vkr::Settings brevix(QStringLiteral("Brevix"));
    const vkr::SaveBuilder build = vkr::saveBuilderFor(choice, brevix);

    vkr::SavePlanner planner(naming, append);
    // The games' texts are gathered per file and written when the save
    // ends; a save that stops writes what came before the game it stopped at.
    vkr::SavedTextWriter writer;
    const auto finishSave = [&] { return saveStep(this, writer, [&] { writer.finish(); }); };
    bool wrote = false;
    bool stopped = false;
    const std::vector<int> records = selectedRecords(true);
    vkr::GameReadAhead games(gameFile_, records);
    for (int record : records) {
        vkr::BuiltWebControl built;
        try {
            built = build(games.read(record));
        } catch (const std::exception& e) {
            // The games before this one are saved first, as they were
            // written before it was built; a failure there is told instead.
            if (finishSave())
                dialogs().message(this, vkr::buildFailureText(lstGames_->item(record - 1)->text().trimmed(), e),
                                  Buttons::OK, Icon::Exclamation);
            stopped = true;
            break;
        }
        const QString name = naming.classNames && naming.mode == vkr::SaveFileMode::PerGame
                                 ? QString::fromStdString(built.className)
                                 : vkr::fromCp1252(built.box.matchup);
        if (!saveStep(this, writer, [&] { writer.add(planner.next(name), std::move(built.box.text) + "\r\n"); })) {
            stopped = true;
            break;
        }
        wrote = true;
    }
    // One file is made (or emptied) even when no game went into it.
    if (!wrote && !stopped && naming.mode == vkr::SaveFileMode::OneFile)
        stopped = !saveStep(this, writer, [&] { writer.add(planner.next({}), {}); });
    if (!stopped)
        finishSave();
    options.Form_Unload();
}
