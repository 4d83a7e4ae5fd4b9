/*
 * Shows the lines as a fixed-size table and turns raw input into signals that carry a line and
 * slot counted from 1, while the table underneath counts from 0. A left press goes to the table
 * first, which moves the current cell, and then arms a drag; enough movement disarms it and asks
 * the owner to run the drag for that cell. Incoming drags are decoded against the page's token at
 * enter, at move and again at the drop, so a foreign drag is ignored throughout.
 */
#include "LinesGridView.h"

#include "LinesLayout.h"
#include "MenuKey.h"
#include "lines/LinesGrid.h"

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

namespace vkr::ui {

LinesGridView::LinesGridView(QWidget* parent) : QTableWidget(NumLines, NumSlots, parent)
{
    setObjectName("grdLines");
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(DropOnly);

    QStringList lineTitles, slotTitles;
    for (const char* t : LineTitles)
        lineTitles << QString::fromLatin1(t);
    for (const char* t : SlotTitles)
        slotTitles << QString::fromLatin1(t);
    setVerticalHeaderLabels(lineTitles);
    setHorizontalHeaderLabels(slotTitles);
    horizontalHeader()->setFixedHeight(LinesTitleHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(LinesRowHeight);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("Line 0")) + 14);
    const int slotWidth = fontMetrics().horizontalAdvance(QString::fromStdString(NonRosterText)) + 12;
    for (int c = 0; c < NumSlots; ++c)
        horizontalHeader()->resizeSection(c, slotWidth);
    for (int r = 0; r < NumLines; ++r)
        for (int c = 0; c < NumSlots; ++c) {
            // Every cell gets its item here, because setCellText() and cellText() use item()
            // without a null check.
            auto* it = new QTableWidgetItem;
            it->setTextAlignment(Qt::AlignCenter);
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(r, c, it);
        }
    // With both scroll bars off, the size has to hold the headers, all cells and the frame on both
    // sides, or the last line or slot would be out of reach.
    setFixedSize(verticalHeader()->width() + slotWidth * NumSlots + 2 * frameWidth(),
                 LinesTitleHeight + LinesRowHeight * NumLines + 2 * frameWidth());

    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { emit slotDoubleClicked(r + 1, c + 1); });
}

void LinesGridView::setCellText(int line, int slot, const QString& text)
{
    if (validLineCell(line, slot))
        item(line - 1, slot - 1)->setText(text);
}

QString LinesGridView::cellText(int line, int slot) const
{
    return validLineCell(line, slot) ? item(line - 1, slot - 1)->text() : QString();
}

void LinesGridView::SelectLinesCell(int line, int slot)
{
    if (!validLineCell(line, slot))
        return;
    setCurrentCell(line - 1, slot - 1, QItemSelectionModel::ClearAndSelect);
}

std::pair<int, int> LinesGridView::cellAt(const QPoint& p) const
{
    auto clampIndex = [](int index, int coord, int count) {
        if (index >= 0)
            return index + 1;
        return coord < 0 ? 1 : count;
    };
    return {clampIndex(rowAt(p.y()), p.y(), NumLines), clampIndex(columnAt(p.x()), p.x(), NumSlots)};
}

bool LinesGridView::event(QEvent* e) { return eatKeyboardContextMenu(e) || QTableWidget::event(e); }

void LinesGridView::keyPressEvent(QKeyEvent* e)
{
    if (isMenuKey(e) && currentIndex().isValid()) {
        e->accept();
        emit menuRequested(currentLine(), currentSlot(), currentCellPoint(this));
        return;
    }
    // Compared by the text typed rather than by key code, so the keypad's point counts too where
    // it types a full stop.
    if (e->text() == QStringLiteral(".")) {
        e->accept();
        emit clearKeyPressed();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void LinesGridView::mousePressEvent(QMouseEvent* e)
{
    dragArmed_ = false;
    if (e->button() == Qt::RightButton) {
        const auto [line, slot] = cellAt(e->position().toPoint());
        SelectLinesCell(line, slot);
        emit menuRequested(line, slot, e->globalPosition().toPoint());
        return;
    }
    QTableWidget::mousePressEvent(e);
    if (e->button() == Qt::LeftButton) {
        dragArmed_ = true;
        // Taken at the press, not when the drag starts: Shift together with Ctrl gives false, and
        // letting go of Shift on the way changes nothing.
        shiftAlone_ = e->modifiers() == Qt::ShiftModifier;
        pressPos_ = e->position().toPoint();
    }
}

void LinesGridView::mouseMoveEvent(QMouseEvent* e)
{
    if (dragArmed_ && (e->buttons() & Qt::LeftButton)
        && (e->position().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        dragArmed_ = false;
        emit dragRequested(currentLine(), currentSlot(), shiftAlone_);
        return;
    }
    // Moves short of the drag distance are kept from the table, which would otherwise let the
    // selection follow the pointer away from the pressed cell.
    if (!dragArmed_)
        QTableWidget::mouseMoveEvent(e);
}

void LinesGridView::mouseReleaseEvent(QMouseEvent* e)
{
    dragArmed_ = false;
    QTableWidget::mouseReleaseEvent(e);
}

void LinesGridView::dragEnterEvent(QDragEnterEvent* e)
{
    if (decodePlayerDrag(e->mimeData(), token_))
        e->acceptProposedAction();
    else
        e->ignore();
}

void LinesGridView::dragMoveEvent(QDragMoveEvent* e)
{
    if (decodePlayerDrag(e->mimeData(), token_))
        e->acceptProposedAction();
    else
        e->ignore();
}

void LinesGridView::dropEvent(QDropEvent* e)
{
    const auto drag = decodePlayerDrag(e->mimeData(), token_);
    if (!drag) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    const auto [line, slot] = cellAt(e->position().toPoint());
    emit playerDropped(*drag, line, slot);
}

} // namespace vkr::ui
