#pragma once
// The divisional alignment: the league as a tree (conferences, divisions,
// teams) in which teams are dragged into other divisions and divisions into
// other conferences. Save writes each team's division into its team record
// and each division's conference into the league record of the main window.
// Modal; the tree is built once, when the window opens.

#include "admin/Alignment.h"

#include <QDialog>

class QPushButton;
class QTreeWidgetItem;

namespace vkr::ui {
class AlignmentTreeView;
class LeagueSession;
class LeagueContext;
}

class frmAlign : public QDialog {
    Q_OBJECT
public:
    frmAlign(vkr::ui::LeagueSession& session, vkr::ui::LeagueContext& league, QWidget* parent = nullptr);

    vkr::ui::AlignmentTreeView* tree() const { return tvwAlignment_; }

    // The tree's events, also driven by tests: a mouse button down on a node
    // (nullptr: none), dragging over a node, the drop.
    void tvwAlignment_MouseDown(QTreeWidgetItem* item);
    void tvwAlignment_DragOver(QTreeWidgetItem* item);
    void tvwAlignment_DragDrop();
    void cmdSave_Click();
    // Closing asks about unsaved changes; Cancel keeps the window open.
    void done(int result) override;

private:
    void BuildAlignmentTree();
    bool SaveAlignment();
    void moveItem(QTreeWidgetItem* item, QTreeWidgetItem* target);

    vkr::ui::LeagueSession& session_;
    vkr::ui::LeagueContext& league_;
    vkr::Alignment model_;
    vkr::ui::AlignmentTreeView* tvwAlignment_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QString dragKey_;
};
