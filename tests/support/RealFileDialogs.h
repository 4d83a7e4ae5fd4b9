#pragma once
// Qt's own file dialogs, driven as the user drives them, while the program's
// message and input boxes stay scripted: for a fault that only the real
// dialog shows (what it asks by itself, where it opens, what its name box
// holds). Installed over a test's ScriptedDialogs for the object's lifetime.
//
// Every file dialog is modal: queue its steps with onFileDialog before the
// command that shows it. A box Qt's file dialog shows by itself (a question
// of its own) fails the test and is closed; the program's own questions go
// through the script.

#include "ModalWindow.h"
#include "ScriptedDialogs.h"
#include "common/QtDialogs.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <functional>

namespace vkrtest {

class RealFileDialogs : public vkr::ui::QtDialogs {
public:
    explicit RealFileDialogs(ScriptedDialogs& script) : script_(script) { vkr::ui::setDialogs(this); }
    ~RealFileDialogs() override { vkr::ui::setDialogs(&script_); }
    RealFileDialogs(const RealFileDialogs&) = delete;
    RealFileDialogs& operator=(const RealFileDialogs&) = delete;

    vkr::ui::Answer message(QWidget* parent, const QString& text, vkr::ui::Buttons buttons, vkr::ui::Icon icon,
                            const QString& title) override
    {
        return script_.message(parent, text, buttons, icon, title);
    }
    std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                                 const QString& defaultText, bool masked) override
    {
        return script_.input(parent, prompt, title, defaultText, masked);
    }

private:
    ScriptedDialogs& script_;
};

// The name box of Qt's file dialog.
inline QLineEdit* fileNameBox(QFileDialog& d)
{
    auto* box = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    EXPECT_NE(box, nullptr) << "the file dialog has no name box";
    return box;
}

// Runs fn on the next file dialog once it is up. fn may type and press keys
// in it; a question the dialog asks by itself meanwhile fails the test.
inline void onFileDialog(std::function<void(QFileDialog&)> fn)
{
    onModal<QFileDialog>([fn = std::move(fn)](QFileDialog& d) {
        onModalNever<QMessageBox>(
            [](QMessageBox& box) { ADD_FAILURE() << "the file dialog asked: " << box.text().toStdString(); }, 20);
        fn(d);
    });
}

// The user puts name in the dialog's name box, over what it holds, and
// presses Enter. A whole path is pasted rather than typed: typed letter by
// letter, Qt's completer pops up over it and takes the keys.
inline void enterFileName(QFileDialog& d, const QString& name)
{
    QLineEdit* box = fileNameBox(d);
    if (!box)
        return;
    box->setFocus();
    box->setText(name);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace vkrtest
