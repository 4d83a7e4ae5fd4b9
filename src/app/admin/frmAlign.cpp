/*
 * Shows the league as a tree whose nodes can be dragged under another parent. The model holds the
 * alignment and the tree mirrors it, each item carrying its model key as user data. A drag passes
 * through three handlers in order: the press stores the key, dragging over a node marks the
 * target, and the drop asks the model before the item moves. Moves stay in memory until they are
 * saved, and the enabled Save button is the only mark of unsaved changes.
 */
#include "frmAlign.h"

#include "admin/AlignmentTreeView.h"
#include "common/Cp1252.h"
#include "common/ErrorGuard.h"
#include "common/ExitHelpMenus.h"
#include "common/League.h"
#include "common/LeagueContext.h"
#include "common/LeagueSession.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace vkr::ui;

frmAlign::frmAlign(LeagueSession& session, LeagueContext& league, QWidget* parent)
    : QDialog(parent), session_(session), league_(league)
{
    setObjectName("frmAlign");
    setWindowTitle("Divisional Alignment");
    setModal(true);

    QMenuBar* menuBar = addExitHelpMenus(this);

    tvwAlignment_ = new AlignmentTreeView(this);
    connect(tvwAlignment_, &AlignmentTreeView::nodePressed, this, &frmAlign::tvwAlignment_MouseDown);
    connect(tvwAlignment_, &AlignmentTreeView::nodeDraggedOver, this, &frmAlign::tvwAlignment_DragOver);
    connect(tvwAlignment_, &AlignmentTreeView::nodeDropped, this, &frmAlign::tvwAlignment_DragDrop);

    cmdSave_ = new QPushButton("&Save", this);
    cmdSave_->setObjectName("cmdSave");
    cmdSave_->setEnabled(false);
    connect(cmdSave_, &QPushButton::clicked, this, &frmAlign::cmdSave_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave_);

    auto* page = new QVBoxLayout(this);
    page->setMenuBar(menuBar);
    page->addWidget(tvwAlignment_, 1);
    page->addLayout(buttons);
    resize(420, 520);

    guarded(this, "Error reading team data.", [this] { BuildAlignmentTree(); });
}

void frmAlign::BuildAlignmentTree()
{
    model_ = vkr::Alignment::build(league_.leagueRecord(), session_.league());
    tvwAlignment_->clear();
    for (const std::string& key : model_.keysInOrder()) {
        const vkr::AlignmentNode& n = *model_.node(key);
        // The lookup finds only items already made, so a parent has to come before its children in
        // the key order; a node whose parent is not found lands at the top level.
        QTreeWidgetItem* parent = n.parent.empty() ? nullptr : tvwAlignment_->itemByKey(QString::fromStdString(n.parent));
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvwAlignment_);
        item->setText(0, vkr::fromCp1252(n.text));
        item->setData(0, Qt::UserRole, QString::fromStdString(key));
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
        if (vkr::Alignment::canDrag(key))
            flags |= Qt::ItemIsDragEnabled;
        item->setFlags(flags);
        item->setExpanded(n.expanded);
    }
}

void frmAlign::tvwAlignment_MouseDown(QTreeWidgetItem* item)
{
    if (!item)
        return;
    dragKey_ = AlignmentTreeView::keyOf(item);
    tvwAlignment_->setDragItem(vkr::Alignment::canDrag(dragKey_.toStdString()) ? item : nullptr);
}

void frmAlign::tvwAlignment_DragOver(QTreeWidgetItem* item)
{
    // Over empty space the last highlight is left alone here, and the drop takes its target from
    // that highlight.
    if (item)
        tvwAlignment_->setDropHighlighted(item);
}

void frmAlign::tvwAlignment_DragDrop()
{
    QTreeWidgetItem* target = tvwAlignment_->dropHighlighted();
    tvwAlignment_->setDropHighlighted(nullptr);
    // The target and the key are copied out before the drag state is cleared, so the state is
    // reset even when the drop is refused.
    const QString dragged = dragKey_;
    dragKey_.clear();
    tvwAlignment_->setDragItem(nullptr);
    if (!target || dragged.isEmpty())
        return;
    // The model decides first; a refusal leaves both the tree and the Save button as they were.
    if (!model_.drop(dragged.toStdString(), AlignmentTreeView::keyOf(target).toStdString()))
        return;
    moveItem(tvwAlignment_->itemByKey(dragged), target);
    cmdSave_->setEnabled(true);
}

// The node goes last under its new parent with everything under it; a drop
// on its own parent leaves it in place.
void frmAlign::moveItem(QTreeWidgetItem* item, QTreeWidgetItem* target)
{
    if (!item || item->parent() == target)
        return;
    QTreeWidgetItem* from = item->parent();
    // takeChild hands the item over without deleting it, together with its children, and addChild
    // gives it to the new parent.
    from->takeChild(from->indexOfChild(item));
    target->addChild(item);
    // An item taken out of the tree loses its expanded state, so it is set again from the model.
    // The walk stops at the first node that is neither the moved item nor its direct child: a
    // division with five teams takes six steps.
    for (QTreeWidgetItemIterator it(item); *it && (*it == item || (*it)->parent() == item); ++it)
        (*it)->setExpanded(model_.node(AlignmentTreeView::keyOf(*it).toStdString())->expanded);
    tvwAlignment_->scrollToItem(item);
}

bool frmAlign::SaveAlignment()
{
    return guarded(this, "Error saving team data.",
                   [this] { vkr::SaveAlignment(model_, league_.leagueRecord(), session_.league()); });
}

void frmAlign::cmdSave_Click()
{
    if (SaveAlignment())
        cmdSave_->setEnabled(false);
}

// The close box and Escape arrive here through QDialog's reject(), so one question covers them.
void frmAlign::done(int result)
{
    if (cmdSave_->isEnabled()) {
        switch (session_.askToSave(this, "Do you want to save your changes?")) {
        case Answer::Yes:
            // After a failed save the window stays open and still holds the moves.
            if (!SaveAlignment())
                return;
            break;
        case Answer::No:
            break;
        default:
            return;
        }
    }
    QDialog::done(result);
}
