#pragma once
// A side's player list in the roster manager: rows flow top to bottom and
// wrap into three columns side by side, any number can be selected (a click
// toggles a row), rows stay in alphabetical order without regard to case,
// and each carries its player's record number.

#include "admin/RosterMoves.h"

#include <QListWidget>
#include <vector>

namespace vkr::ui {

class RosterListView : public QListWidget {
    Q_OBJECT
public:
    explicit RosterListView(QWidget* parent = nullptr);

    // Replaces every row.
    void setRows(const std::vector<vkr::RosterListRow>& rows);
    // Adds one unselected row at its alphabetical place; returns its row.
    int addRow(const QString& text, int recNo);
    int recNo(int row) const;
    std::vector<int> recNos() const;
    // Selected rows from the bottom up: removing one never shifts another.
    std::vector<int> selectedRowsBottomUp() const;
    int selectedCount() const;
    // Every row selected or unselected.
    void selectEvery(bool on);

signals:
    // The right button went down over row (now the current row, its
    // selection unchanged); pos is where, on the screen.
    void rowMenuRequested(int row, const QPoint& pos);
    void focusEntered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace vkr::ui
