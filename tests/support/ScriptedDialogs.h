#pragma once
// Dialogs answered from a script: every question is recorded, answered from
// the queue, and a question the test did not expect fails the test (showing
// its text) and is answered Cancel. Installed for the object's lifetime.

#include "common/Dialogs.h"

#include <deque>
#include <variant>
#include <vector>

namespace vkrtest {

struct AskedDialog {
    enum class Kind { Message, Input, OpenFile, SaveFile, Directory, Color, PageSetup, Print, FtpLogin } kind;
    QString text;   // message text, input prompt, or file dialog title
    QString title;
    vkr::ui::Icon icon = vkr::ui::Icon::None;
    vkr::ui::Buttons buttons = vkr::ui::Buttons::OK;
    QString defaultText;  // input default or file dialog directory
    bool masked = false;
};

class ScriptedDialogs : public vkr::ui::Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Queued answers, taken in order by the next dialog of that kind.
    void answer(vkr::ui::Answer a);                 // message boxes
    void answerInput(std::optional<QString> text);  // input boxes (nullopt = Cancel)
    void answerFile(std::optional<QString> path);   // open / save / directory
    void answerFiles(std::optional<QStringList> paths);  // open with several files
    // A save dialog with a file type (1-based); nullopt = Cancel.
    void answerFileType(std::optional<vkr::ui::SaveChoice> choice);
    void answerColor(std::optional<QColor> c);
    void answerPrinter(bool ok);                    // page set-up / print dialog
    void answerFtpLogin(std::optional<vkr::ui::FtpLoginAnswer> login);  // nullopt = Cancel
    // Every FTP login prompt's request, in order.
    const std::vector<vkr::ui::FtpLoginRequest>& ftpLoginRequests() const { return ftpLoginRequests_; }

    const std::vector<AskedDialog>& asked() const { return asked_; }
    // Every open and save dialog's whole request, in order.
    const std::vector<vkr::ui::FileDialogRequest>& fileRequests() const { return fileRequests_; }
    const AskedDialog& last() const { return asked_.back(); }
    // The message texts asked so far, in order.
    QStringList messages() const;
    void clear() { asked_.clear(); }
    // Answers still queued (a test may check that all were used).
    std::size_t pending() const { return queue_.size(); }

    vkr::ui::Answer message(QWidget*, const QString& text, vkr::ui::Buttons buttons, vkr::ui::Icon icon,
                            const QString& title) override;
    std::optional<QString> input(QWidget*, const QString& prompt, const QString& title,
                                 const QString& defaultText, bool masked) override;
    std::optional<QString> openFile(QWidget*, const vkr::ui::FileDialogRequest& r) override;
    std::optional<QStringList> openFiles(QWidget*, const vkr::ui::FileDialogRequest& r) override;
    std::optional<QString> chooseDirectory(QWidget*, const QString& title, const QString& start) override;
    std::optional<QColor> chooseColor(QWidget*, const QColor& initial, const QString& title) override;
    bool pageSetup(QWidget*, QPrinter&) override;
    bool printDialog(QWidget*, QPrinter&) override;
    std::optional<vkr::ui::FtpLoginAnswer> ftpLogin(QWidget*, const vkr::ui::FtpLoginRequest& r) override;

protected:
    std::optional<QString> askSaveFile(QWidget*, const vkr::ui::FileDialogRequest& r) override;
    std::optional<vkr::ui::SaveChoice> askSaveFileWithType(QWidget*, const vkr::ui::FileDialogRequest& r) override;

private:
    using Item = std::variant<vkr::ui::Answer, std::optional<QString>, std::optional<QColor>, bool,
                              std::optional<QStringList>, std::optional<vkr::ui::SaveChoice>,
                              std::optional<vkr::ui::FtpLoginAnswer>>;
    template <class T>
    bool take(T& out, const AskedDialog& what);
    std::deque<Item> queue_;
    std::vector<AskedDialog> asked_;
    std::vector<vkr::ui::FileDialogRequest> fileRequests_;
    std::vector<vkr::ui::FtpLoginRequest> ftpLoginRequests_;
};

} // namespace vkrtest
