/*
 * Puts Qt's dialogs behind the Dialogs interface. The two protected save methods only fetch an
 * answer: Dialogs::saveFile and saveFileWithType call them in a loop, add the suffix, refuse
 * guarded files and ask before replacing.
 */
#pragma once
// The dialogs shown to the user: Qt's message, input, file, colour and
// printer dialogs.

#include "Dialogs.h"

namespace vkr::ui {

class QtDialogs : public Dialogs {
public:
    Answer message(QWidget* parent, const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                                 const QString& defaultText, bool masked) override;
    std::optional<QStringList> openFiles(QWidget* parent, const FileDialogRequest& r) override;
    std::optional<QString> openFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> chooseDirectory(QWidget* parent, const QString& title, const QString& start) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial, const QString& title) override;
    bool pageSetup(QWidget* parent, QPrinter& printer) override;
    bool printDialog(QWidget* parent, QPrinter& printer) override;

protected:
    // Asked again after each refused name or declined replacement; an empty result ends the loop
    // as a cancel.
    std::optional<QString> askSaveFile(QWidget* parent, const FileDialogRequest& request) override;
    // On a repeat, request.filterIndex holds the type chosen last time.
    std::optional<SaveChoice> askSaveFileWithType(QWidget* parent, const FileDialogRequest& request) override;

private:
    std::optional<SaveChoice> runSaveDialog(QWidget* parent, const FileDialogRequest& r);
};

} // namespace vkr::ui
