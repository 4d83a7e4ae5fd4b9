/*
 * Writes box-score text to disk and turns a failed write into a message. The preview's save asks
 * for the options, works out the target from them and passes it down to writeSavedGame, which runs
 * its writes through saveStep.
 */
#include "BoxScoreSaving.h"

#include "boxscore/SavedText.h"
#include "boxscore/frmSave.h"
#include "common/Dialogs.h"

namespace vkr::ui {

// The writer is passed only for its failedPath(), read after the step has thrown, so step must
// work on this same writer.
bool saveStep(QWidget* parent, const SavedTextWriter& writer, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        const SaveFailure f = saveFailure(e);
        dialogs().message(parent, saveFailureText(writer.failedPath(), f), Buttons::OK, Icon::Exclamation);
        return false;
    }
}

bool writeSavedGame(QWidget* parent, const SaveTarget& target, const std::string& bytes)
{
    SavedTextWriter writer;
    return saveStep(parent, writer, [&] {
        // Adding and finishing form one step, so a failure in either gives one message and false.
        writer.add(target, bytes);
        writer.finish();
    });
}

void savePreviewText(QWidget* parent, const GuardedLeague& guarded, const std::string& text, const QString& matchup, const QString& gameFileFolder)
{
    frmSave options(false, parent);
    options.disableRichFormats();
    if (options.exec() != QDialog::Accepted)
        return;
    SaveNaming naming;
    naming.mode = static_cast<SaveFileMode>(options.fileMode());
    const bool append = options.append();
    if (naming.mode == SaveFileMode::OneFile) {
        FileDialogRequest r;
        r.title = "Save Box Score";
        r.directory = gameFileFolder;
        r.fileName = matchup.toLower() + ".txt";
        r.filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
        const std::optional<QString> path = dialogs().saveFile(parent, r, guarded);
        // Cancelling the file choice saves no text, but the options just accepted are still kept.
        if (!path) {
            options.Form_Unload();
            return;
        }
        naming.singleFile = *path;
    } else {
        naming.folder = options.folder();
        naming.extension = options.extension();
        naming.suffix = options.suffix();
        naming.leagueFolder = QString::fromStdString(guarded.directory());
    }
    // The options are written before anything is.
    options.Form_Unload();
    writeSavedGame(parent, SavePlanner(naming, append).next(matchup), text);
}

} // namespace vkr::ui
