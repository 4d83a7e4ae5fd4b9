/*
 * Opens local help pages and the forum page, all through openUrl. Two function-local statics hold
 * the shared state: the replaceable opener and the current contents page. setProgramHelpPage
 * changes what ShowHelpContents opens until it is set again, while ShowHelpContext goes by its
 * number alone. The forum address is read from the settings at each call and checked before it is
 * opened.
 */
#include "Help.h"

#include "Dialogs.h"
#include "common/Settings.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace vkr::ui {

namespace {

UrlOpener& opener()
{
    static UrlOpener o;
    return o;
}

bool openUrl(const QUrl& url)
{
    // An empty opener means the desktop's own service.
    return opener() ? opener()(url) : QDesktopServices::openUrl(url);
}

// Built from the program's directory, so the current working directory does not matter.
QString helpPage(const QString& fileName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help/") + fileName);
}

QString pageForContext(int context)
{
    switch (context) {
    case BackupHelpContext: return QStringLiteral("backup.html");
    default: return QStringLiteral("index.html");
    }
}

// QUrl holds the scheme in lower case, so capitals in the setting do no harm. An address entered
// without a scheme, or one without a host, is refused.
bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

// Without a browser or an opener nothing would happen at all: say so, and
// name the page so the user can open it some other way.
void openHelpPage(const QString& path, QWidget* parent)
{
    if (!openUrl(QUrl::fromLocalFile(path)))
        warn(parent, QStringLiteral("The help page could not be opened:\n%1").arg(QDir::toNativeSeparators(path)));
}

// The page every window's Help > Contents opens.
QString& programPage()
{
    static QString page = pageForContext(0);
    return page;
}

} // namespace

QString programHelpPage() { return programPage(); }
void setProgramHelpPage(const QString& fileName) { programPage() = fileName; }

QString GetHelpTarget(int kind) { return kind == ProgramHelp ? helpPage(programPage()) : QString(); }

void ShowHelpContents(int kind, QWidget* parent)
{
    // A kind without help gives an empty target, and the call then does nothing, without a
    // message.
    const QString target = GetHelpTarget(kind);
    if (!target.isEmpty())
        openHelpPage(target, parent);
}

void ShowHelpContext(int kind, int context, QWidget* parent)
{
    if (kind == ProgramHelp)
        openHelpPage(helpPage(pageForContext(context)), parent);
}

// False has several causes: another topic, which is silent; a missing or unsuitable address, which
// is reported here; and a failed opener, whose result is passed on without a message.
bool OpenWebTopic(int topic, QWidget* parent)
{
    if (topic != ForumTopic)
        return false;
    Settings settings;
    const QString address = settings.value(ForumSection, ForumKey, QString()).trimmed();
    if (address.isEmpty()) {
        inform(parent, QStringLiteral("No forum address is set.  Set %1 in the %2 section of the settings file %3 "
                                      "to the forum's web address.")
                           .arg(ForumKey, ForumSection, settings.fileName()));
        return false;
    }
    // Strict mode makes a malformed address invalid, where the default mode would try to repair
    // it.
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        inform(parent, QStringLiteral("The forum page cannot be opened: its address \"%1\" is not an http or "
                                      "https address.  Set %2 in the %3 section of the settings to the "
                                      "forum's web address.")
                           .arg(address, ForumKey, ForumSection));
        return false;
    }
    return openUrl(url);
}

void setUrlOpener(UrlOpener o) { opener() = std::move(o); }

} // namespace vkr::ui
