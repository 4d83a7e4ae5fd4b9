#pragma once
// Tools > Brevix Utility and toolbar button 8: the box-score window, shown
// beside the main window. One at a time: asking again brings it forward.
// When the main window goes (the program ends), the window goes with it
// without writing its settings.

#include "common/CommandFamily.h"

#include <QPointer>

class frmBrevix;

namespace vkr::ui {

class BoxScoreCommands : public CommandFamily {
    Q_OBJECT
public:
    BoxScoreCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);
    ~BoxScoreCommands() override;

    // The window while it is open.
    frmBrevix* boxScoreWindow() const;

private:
    void RunBoxScoreUtility();
    QPointer<frmBrevix> brevix_;
};

} // namespace vkr::ui
