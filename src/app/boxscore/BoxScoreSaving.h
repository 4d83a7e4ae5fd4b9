#pragma once
// What the two box-score saves share: the writes of a save, each failure
// told to the user, and the save of the preview's text.

#include "boxscore/SavePlan.h"
#include "common/SaveTargetGuard.h"

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace vkr {
class SavedTextWriter;
}

namespace vkr::ui {

// Runs one step of writer's save (an add or the finish); false (after the
// save's failure message naming the target that failed) when it threw.
bool saveStep(QWidget* parent, const SavedTextWriter& writer, const std::function<void()>& step);

// Writes bytes to target; false (after the save's failure message) when it
// could not.
bool writeSavedGame(QWidget* parent, const SaveTarget& target, const std::string& bytes);

// frmPreview.DoSave: the shown text (single-byte, as shown) through the save
// options, named in a save dialog starting in gameFileFolder or after
// matchup ("TOR@BOS"). The options offer the text format only.
void savePreviewText(QWidget* parent, const GuardedLeague& guarded, const std::string& text, const QString& matchup, const QString& gameFileFolder);

} // namespace vkr::ui
