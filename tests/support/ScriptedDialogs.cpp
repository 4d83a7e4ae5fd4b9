/*
 * Feeds queued answers to the program's dialog calls and logs what each call asked. A test queues
 * answers before running the code under test; the dialog overrides then describe their question in
 * an AskedDialog and pass it to take(), which logs it and hands over the front answer if its type
 * fits. All kinds of dialog share the one queue, so answers must be queued in the order the
 * dialogs will appear, across kinds as well as within one.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace vkrtest {

using vkr::ui::Answer;

ScriptedDialogs::ScriptedDialogs() { vkr::ui::setDialogs(this); }

// Leftover answers are reported as a failure, so a test also proves that the dialogs it scripted
// really came up.
ScriptedDialogs::~ScriptedDialogs()
{
    vkr::ui::setDialogs(nullptr);
    if (!queue_.empty())
        ADD_FAILURE() << queue_.size() << " scripted dialog answer(s) were never asked for";
}

// The argument's type picks the variant alternative that take() later matches. answerInput and
// answerFile both store an optional QString, so either can serve an input box, a single-file
// dialog or a directory dialog. A nullopt still counts as a queued answer.
void ScriptedDialogs::answer(Answer a) { queue_.emplace_back(a); }
void ScriptedDialogs::answerInput(std::optional<QString> t) { queue_.emplace_back(std::move(t)); }
void ScriptedDialogs::answerFile(std::optional<QString> p) { queue_.emplace_back(std::move(p)); }
void ScriptedDialogs::answerFiles(std::optional<QStringList> p) { queue_.emplace_back(std::move(p)); }
void ScriptedDialogs::answerFileType(std::optional<vkr::ui::SaveChoice> c) { queue_.emplace_back(std::move(c)); }
void ScriptedDialogs::answerColor(std::optional<QColor> c) { queue_.emplace_back(c); }
void ScriptedDialogs::answerPrinter(bool ok) { queue_.emplace_back(ok); }
void ScriptedDialogs::answerFtpLogin(std::optional<vkr::ui::FtpLoginAnswer> l) { queue_.emplace_back(std::move(l)); }

QStringList ScriptedDialogs::messages() const
{
    QStringList out;
    for (const auto& a : asked_)
        if (a.kind == AskedDialog::Kind::Message)
            out << a.text;
    return out;
}

// Only the front of the queue is looked at. With Yes queued before a text answer, an input box
// that comes first fails the test, and Yes stays in front for the next message box. On a mismatch
// out is left untouched, so callers set it to their cancel value beforehand.
template <class T>
bool ScriptedDialogs::take(T& out, const AskedDialog& what)
{
    // Logged before matching, so asked() also shows the dialogs nobody scripted.
    asked_.push_back(what);
    if (!queue_.empty() && std::holds_alternative<T>(queue_.front())) {
        out = std::get<T>(queue_.front());
        queue_.pop_front();
        return true;
    }
    // This failure does not stop the test: the code under test carries on as if the user had
    // cancelled.
    ADD_FAILURE() << "unexpected dialog (" << static_cast<int>(what.kind) << "): "
                  << what.title.toStdString() << " | " << what.text.toStdString();
    return false;
}

Answer ScriptedDialogs::message(QWidget*, const QString& text, vkr::ui::Buttons buttons, vkr::ui::Icon icon,
                                const QString& title)
{
    Answer a = Answer::Cancel;
    // An empty title is logged as AppTitle, so tests compare against that and not an empty string.
    take(a, {AskedDialog::Kind::Message, text, title.isEmpty() ? vkr::ui::AppTitle : title, icon, buttons, {}, false});
    return a;
}

std::optional<QString> ScriptedDialogs::input(QWidget*, const QString& prompt, const QString& title,
                                              const QString& defaultText, bool masked)
{
    // Stays nullopt when no answer fits, which the caller cannot tell from a scripted Cancel.
    std::optional<QString> t;
    take(t, {AskedDialog::Kind::Input, prompt, title, vkr::ui::Icon::None, vkr::ui::Buttons::OKCancel, defaultText,
             masked});
    return t;
}

std::optional<QString> ScriptedDialogs::openFile(QWidget*, const vkr::ui::FileDialogRequest& r)
{
    fileRequests_.push_back(r);
    std::optional<QString> t;
    take(t, {AskedDialog::Kind::OpenFile, r.title, r.title, vkr::ui::Icon::None, vkr::ui::Buttons::OKCancel,
             r.directory, false});
    return t;
}

// Logged under the same kind as openFile, but only an answer from answerFiles fits.
std::optional<QStringList> ScriptedDialogs::openFiles(QWidget*, const vkr::ui::FileDialogRequest& r)
{
    std::optional<QStringList> t;
    take(t, {AskedDialog::Kind::OpenFile, r.title, r.title, vkr::ui::Icon::None, vkr::ui::Buttons::OKCancel,
             r.directory, false});
    return t;
}

// The save dialogs answer the name as the test typed it. As for the Qt
// dialogs, Dialogs::saveFile then puts the default suffix on, checks the
// name and asks the replace question about an existing file through
// message(), so a test scripts that question like any other box.
std::optional<QString> ScriptedDialogs::askSaveFile(QWidget*, const vkr::ui::FileDialogRequest& r)
{
    fileRequests_.push_back(r);
    std::optional<QString> t;
    take(t, {AskedDialog::Kind::SaveFile, r.title, r.title, vkr::ui::Icon::None, vkr::ui::Buttons::OKCancel,
             r.directory, false});
    return t;
}

// Logged as SaveFile like askSaveFile, yet it takes only an answer from answerFileType.
std::optional<vkr::ui::SaveChoice> ScriptedDialogs::askSaveFileWithType(QWidget*, const vkr::ui::FileDialogRequest& r)
{
    fileRequests_.push_back(r);
    std::optional<vkr::ui::SaveChoice> c;
    take(c, {AskedDialog::Kind::SaveFile, r.title, r.title, vkr::ui::Icon::None, vkr::ui::Buttons::OKCancel,
             r.directory, false});
    return c;
}

std::optional<QString> ScriptedDialogs::chooseDirectory(QWidget*, const QString& title, const QString& start)
{
    std::optional<QString> t;
    take(t, {AskedDialog::Kind::Directory, title, title, vkr::ui::Icon::None, vkr::ui::Buttons::OKCancel, start,
             false});
    return t;
}

std::optional<QColor> ScriptedDialogs::chooseColor(QWidget*, const QColor&, const QString& title)
{
    std::optional<QColor> c;
    take(c, {AskedDialog::Kind::Color, {}, title, vkr::ui::Icon::None, vkr::ui::Buttons::OKCancel, {}, false});
    return c;
}

// Shares the bool answers with printDialog, so the queue order alone decides which of the two gets
// which. The printer is left as it was.
bool ScriptedDialogs::pageSetup(QWidget*, QPrinter&)
{
    bool ok = false;
    take(ok, {AskedDialog::Kind::PageSetup, {}, {}, vkr::ui::Icon::None, vkr::ui::Buttons::OKCancel, {}, false});
    return ok;
}

bool ScriptedDialogs::printDialog(QWidget*, QPrinter&)
{
    bool ok = false;
    take(ok, {AskedDialog::Kind::Print, {}, {}, vkr::ui::Icon::None, vkr::ui::Buttons::OKCancel, {}, false});
    return ok;
}

std::optional<vkr::ui::FtpLoginAnswer> ScriptedDialogs::ftpLogin(QWidget*, const vkr::ui::FtpLoginRequest& r)
{
    ftpLoginRequests_.push_back(r);
    std::optional<vkr::ui::FtpLoginAnswer> l;
    // The log holds the server as text and the user as default; the whole request is kept in
    // ftpLoginRequests_.
    take(l, {AskedDialog::Kind::FtpLogin, r.server, {}, vkr::ui::Icon::None, vkr::ui::Buttons::OKCancel, r.user,
             true});
    return l;
}

} // namespace vkrtest
