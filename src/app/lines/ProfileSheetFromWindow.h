#pragma once
// The team profile printout prints the main window's boxes and grids as they
// are shown (unsaved edits included); this gathers them by their names.

#include "lines/ProfilePrintout.h"

class QWidget;

namespace vkr::ui {

// window: any widget holding the League Data, Team Data and Roster / Lines
// pages. team: the shown team's record as last read or saved, which gives
// the strategy, the line assignments and the weights. A control that is
// missing prints as empty.
vkr::ProfileSheet profileSheetFromWindow(const QWidget& window, const vkr::TeamRecord& team);

} // namespace vkr::ui
