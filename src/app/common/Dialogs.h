#pragma once
// Every message box, input box and file, colour or printer dialog of the
// program goes through this interface, so tests can answer them from a
// script and no test waits on a modal box.

#include "SaveTargetGuard.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
class QPrinter;

namespace vkr::ui {

enum class Icon { None, Information, Exclamation, Question, Critical };
enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Answer { OK, Cancel, Yes, No };

// The title of boxes that have none of their own: the name the game's users
// know the program by.
inline const QString AppTitle = QStringLiteral("Icevault Commissioner");

struct FileDialogRequest {
    QString title;
    QString directory;
    QString fileName;
    QString filter;  // "Text (*.txt)|*.txt|All files (*.*)|*.*" or Qt's ";;" form
    int filterIndex = 1;     // the filter shown first, from 1
    bool mustExist = false;  // an Open dialog takes only files that exist
    bool askCreate = false;  // an Open dialog asks before it takes a missing file
    bool anyCase = false;    // an Open dialog takes a name whose file differs only in letter case
    // A save dialog's extension for a name typed without one ("zip"); the
    // dialog with a file type uses the chosen type's instead.
    QString defaultSuffix = {};
};

// A save dialog's answer with the file type chosen (1 = the filter's first).
struct SaveChoice {
    QString path;
    int filterIndex = 1;
};

// The FTP test's login prompt: server and user name filled in, the
// password typed afresh (masked) every time.
struct FtpLoginRequest {
    QString server;
    QString user;
    bool allowPlain = false;
};
struct FtpLoginAnswer {
    QString server;
    QString user;
    QString password;
    bool allowPlain = false; // "Allow unencrypted FTP"
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // An empty title shows the program's name.
    virtual Answer message(QWidget* parent, const QString& text, Buttons buttons, Icon icon,
                           const QString& title = {}) = 0;
    // The typed text, or nothing on Cancel. masked hides what is typed.
    virtual std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                                         const QString& defaultText = {}, bool masked = false) = 0;
    virtual std::optional<QString> openFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // Several existing files at once, in the order the dialog gives them.
    virtual std::optional<QStringList> openFiles(QWidget* parent, const FileDialogRequest& request) = 0;
    // A save dialog. The name handed back is the one to write: with the
    // default suffix when typed without an extension, asked about when it
    // exists already. A name holding a wildcard or only blanks, a file of the
    // guarded league (or its name in any letter case) and a file the program
    // holds open are never handed back: the user is told so and asked again,
    // and may pick another file or cancel. Checked here, where the answer
    // comes back, so that no caller can forget it.
    std::optional<QString> saveFile(QWidget* parent, const FileDialogRequest& request, const GuardedLeague& guarded);
    // A save dialog whose caller acts on the file type chosen; the chosen
    // type's extension is the default suffix. The same checks.
    std::optional<SaveChoice> saveFileWithType(QWidget* parent, const FileDialogRequest& request,
                                               const GuardedLeague& guarded);
    virtual std::optional<QString> chooseDirectory(QWidget* parent, const QString& title, const QString& start) = 0;
    // An empty title: the dialog's own.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial, const QString& title = {}) = 0;
    // Page set-up and the print dialog; false when cancelled.
    virtual bool pageSetup(QWidget* parent, QPrinter& printer) = 0;
    virtual bool printDialog(QWidget* parent, QPrinter& printer) = 0;
    // Server, user name and password in one prompt; nothing on Cancel.
    virtual std::optional<FtpLoginAnswer> ftpLogin(QWidget* parent, const FtpLoginRequest& request);

protected:
    // The save dialogs themselves, whatever the user picks, without a
    // replace question of their own (saveFile asks it about the final name).
    virtual std::optional<QString> askSaveFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // By default the plain save dialog, with the first type.
    virtual std::optional<SaveChoice> askSaveFileWithType(QWidget* parent, const FileDialogRequest& request);
};

// The dialogs in use (the Qt ones unless a test installed its own).
Dialogs& dialogs();
// Installs d (not owned); nullptr restores the Qt dialogs.
void setDialogs(Dialogs* d);

// "Text (*.txt)|*.txt|All (*.*)|*.*" -> "Text (*.txt);;All (*.*)".
QString qtFilter(const QString& filter);

// Convenience forms of the common boxes.
inline void inform(QWidget* parent, const QString& text, const QString& title = {})
{
    dialogs().message(parent, text, Buttons::OK, Icon::Information, title);
}
inline void warn(QWidget* parent, const QString& text, const QString& title = {})
{
    dialogs().message(parent, text, Buttons::OK, Icon::Exclamation, title);
}
inline bool askYesNo(QWidget* parent, const QString& text, const QString& title = {})
{
    return dialogs().message(parent, text, Buttons::YesNo, Icon::Question, title) == Answer::Yes;
}

} // namespace vkr::ui
