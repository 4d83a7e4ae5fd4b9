#pragma once
// What the two box-score saves share: the write of one text to its target,
// told to the user when it fails, and the save of the preview's text.

#include "boxscore/SavePlan.h"

#include <QString>
#include <string>

class QWidget;

namespace vkr::ui {

// Writes bytes to target; false (after the save's failure message) when it
// could not.
bool writeSavedGame(QWidget* parent, const SaveTarget& target, const std::string& bytes);

// frmPreview.DoSave: the shown text (single-byte, as shown) through the save
// options, named in a save dialog starting in gameFileFolder or after
// matchup ("TOR@BOS"). The options offer the text format only.
void savePreviewText(QWidget* parent, const std::string& text, const QString& matchup, const QString& gameFileFolder);

} // namespace vkr::ui
