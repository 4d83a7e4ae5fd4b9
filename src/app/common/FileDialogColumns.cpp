/*
 * Fits the columns of a Qt file dialog's detail view and then widens the dialog for them.
 * fitFileDialogColumns finds the view by object name and arranges two triggers, the dialog's Show
 * event and the model's directoryLoaded signal. Both lead to fitColumns, which works out
 * everything afresh from the current widths.
 */
#include "FileDialogColumns.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace vkr::ui {

namespace {

// Columns only grow: a width the user gave a column is kept when it is wider.
void fitColumns(QFileDialog& dialog, QTreeView& view)
{
    QHeaderView* header = view.header();
    const QAbstractItemView& rows = view;  // sizeHintForColumn is public here
    int wanted = 0;
    for (int col = 0; col < header->count(); ++col) {
        if (header->isSectionHidden(col))
            continue;
        // The largest of present width, title and contents: 100, 60 and 140 give 140.
        const int width = std::max({header->sectionSize(col), header->sectionSizeHint(col), rows.sizeHintForColumn(col)});
        if (width != header->sectionSize(col))
            header->resizeSection(col, width);
        wanted += width;
    }
    // Columns of 700 in a viewport of 600 lack 100, so a dialog 800 wide grows to 900, or to the
    // screen's available width if that is less.
    const int missing = wanted - view.viewport()->width();
    if (missing <= 0)
        return;
    int width = dialog.width() + missing;
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width());
    dialog.resize(width, dialog.height());
}

// The dialog's layout is in place when it shows: the fit is made then.
class FitOnShow : public QObject {
public:
    FitOnShow(QFileDialog& dialog, QTreeView& view) : QObject(&dialog), dialog_(dialog), view_(view) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            fitColumns(dialog_, view_);
        return false;
    }

private:
    QFileDialog& dialog_;
    QTreeView& view_;
};

} // namespace

void fitFileDialogColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    // A dialog without this child view, such as a native one, gets no filter and no connection.
    if (!view)
        return;
    dialog.installEventFilter(new FitOnShow(dialog, *view));
    if (auto* model = dialog.findChild<QFileSystemModel*>())
        QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, [&dialog, view] {
            // A folder read before the dialog shows needs no fit here, as the Show event makes it.
            if (dialog.isVisible())
                fitColumns(dialog, *view);
        });
}

} // namespace vkr::ui
