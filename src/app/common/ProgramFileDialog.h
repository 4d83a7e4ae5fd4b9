#pragma once
// Qt's file dialog as every file dialog of the program shows it. Two things
// differ from Qt's own: "Files of type" has an access key, as the dialog's
// other boxes do; and a folder name typed in the name box is taken out of it
// once Enter has gone into that folder, as the platform's own dialog does, so
// that a second Enter cannot save a file named like the folder inside it.

#include <QFileDialog>

namespace vkr::ui {

class ProgramFileDialog : public QFileDialog {
    Q_OBJECT
public:
    ProgramFileDialog(QWidget* parent, const QString& title, const QString& start, const QString& filter = {});

    void accept() override;
};

} // namespace vkr::ui
