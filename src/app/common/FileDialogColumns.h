#pragma once
// Qt's own file dialog opens with the columns of its detail view at widths
// of its choosing, which cut sizes, file types and dates. This widens every
// column to its title and its contents, and the dialog so that they all fit.

class QFileDialog;

namespace vkr::ui {

// Call before the dialog is shown: the columns are fitted when it shows and
// again each time it has read a folder. A native dialog is left alone.
void fitFileDialogColumns(QFileDialog& dialog);

} // namespace vkr::ui
