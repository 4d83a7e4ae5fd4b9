#pragma once
// The program's help: local HTML pages in the folder "help" beside the
// program, and the game's web forum, whose address is a setting. Pages and
// addresses open in the user's browser through one replaceable opener.

#include <QString>
#include <functional>

class QUrl;
class QWidget;

namespace vkr::ui {

// Help kind 1: the program's local help pages.
constexpr int ProgramHelp = 1;
// Web topic 4: the game's forum page.
constexpr int ForumTopic = 4;
// Context number of the page on using the backup utility.
constexpr int BackupHelpContext = 3;

// Settings (application key VKRComm) holding the forum page's address; there is no default.
inline const QString ForumSection = QStringLiteral("Options");
inline const QString ForumKey = QStringLiteral("ForumURL");

// The page of the program's help that every window's Help > Contents opens
// ("index.html" in the help folder). A window with help of its own puts its
// page in place while it is open and gives the old one back when it closes.
QString programHelpPage();
void setProgramHelpPage(const QString& fileName);

// The contents page of a help kind; "" for kinds that have none.
QString GetHelpTarget(int kind);
// Opens the contents page of the kind. A page the opener cannot open is
// reported in a message over parent that names its file.
void ShowHelpContents(int kind, QWidget* parent = nullptr);
// Opens the page of a context number (the contents page for unknown numbers),
// reported as ShowHelpContents reports.
void ShowHelpContext(int kind, int context, QWidget* parent = nullptr);
// Opens a web topic; true when the opener reported success. The forum
// address is opened only when it is an http or https address; anything
// else is reported and not opened.
bool OpenWebTopic(int topic, QWidget* parent = nullptr);

// Opens a page or address; QDesktopServices unless replaced (tests).
using UrlOpener = std::function<bool(const QUrl&)>;
// An empty opener restores the desktop's.
void setUrlOpener(UrlOpener opener);

} // namespace vkr::ui
