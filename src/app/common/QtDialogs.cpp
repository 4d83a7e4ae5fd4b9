#include "QtDialogs.h"

#include "FileDialogColumns.h"
#include "ProgramFileDialog.h"
#include "TabColumns.h"
#include "common/LeagueDir.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>

#include <vector>

namespace vkr::ui {

namespace {

Dialogs* g_installedDialogs = nullptr;

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Where a file dialog starts: the directory, with the proposed file name.
QString startPath(const FileDialogRequest& r)
{
    if (r.fileName.isEmpty())
        return r.directory;
    return r.directory.isEmpty() ? r.fileName : r.directory + "/" + r.fileName;
}

// The filter entry the request asks to show first ("" when there is none).
QString selectedFilter(const FileDialogRequest& r)
{
    return qtFilter(r.filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts).value(r.filterIndex - 1);
}

// While a dialog waits on the user the program is not busy: the hourglass
// of a long command is taken away for the dialog's time and put back after.
class PointerLift {
public:
    PointerLift()
    {
        while (const QCursor* c = QApplication::overrideCursor()) {
            lifted_.push_back(*c);
            QApplication::restoreOverrideCursor();
        }
    }
    ~PointerLift()
    {
        for (auto c = lifted_.rbegin(); c != lifted_.rend(); ++c)
            QApplication::setOverrideCursor(*c);
    }
    PointerLift(const PointerLift&) = delete;
    PointerLift& operator=(const PointerLift&) = delete;

private:
    std::vector<QCursor> lifted_;
};

// A window manager draws the title beside the window's icon and its buttons,
// mostly in a bold face; Qt sizes a message box for its text and leaves the
// title too little room, so the manager cuts it short. This box is at least
// as wide as that title bar: the title in the application's font made bold,
// the icon and three buttons each about a title bar's height square, and
// the frame at both ends.
class TitledMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* e) override
    {
        const bool done = QMessageBox::event(e);
        // QMessageBox fixes its size when it shows and when its layout asks.
        if (e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest)
            fitTitle();
        return done;
    }

private:
    void fitTitle()
    {
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int bar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        const int wanted = QFontMetrics(bold).horizontalAdvance(windowTitle()) + 4 * bar + 2 * 8;
        if (width() < wanted)
            setFixedSize(wanted, height());
    }
};

// Runs a file dialog built here, at a size where its columns fit; the files
// chosen, none on Cancel.
QStringList runFileDialog(QFileDialog& dlg)
{
    fitFileDialogColumns(dlg);
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.selectedFiles();
}

} // namespace

Dialogs& dialogs()
{
    static QtDialogs qt;
    return g_installedDialogs ? *g_installedDialogs : qt;
}

void setDialogs(Dialogs* d) { g_installedDialogs = d; }

QString qtFilter(const QString& filter)
{
    if (!filter.contains('|'))
        return filter;
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        if (!label.contains('('))
            label += " (" + patterns + ")";
        out << label;
    }
    return out.join(";;");
}

Answer QtDialogs::message(QWidget* parent, const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    const PointerLift lift;
    // A table in tab-separated columns is laid out for a fixed-pitch font,
    // so the box takes the width its columns need instead of wrapping them.
    const bool columns = text.contains(QLatin1Char('\t'));
    TitledMessageBox box(qtIcon(icon), title.isEmpty() ? AppTitle : title, columns ? tabsToColumns(text) : text,
                         QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);  // texts carry names and paths from files and settings
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); label && columns)
        label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    switch (buttons) {
    case Buttons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::OK;
    default: return Answer::Cancel;
    }
}

std::optional<QString> QtDialogs::input(QWidget* parent, const QString& prompt, const QString& title,
                                        const QString& defaultText, bool masked)
{
    const PointerLift lift;
    bool ok = false;
    QString text = QInputDialog::getText(parent, title.isEmpty() ? AppTitle : title, prompt,
                                         masked ? QLineEdit::Password : QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtDialogs::openFile(QWidget* parent, const FileDialogRequest& r)
{
    const PointerLift lift;
    QString chosenFilter = selectedFilter(r);
    if (r.mustExist || (!r.askCreate && !r.anyCase)) {
        ProgramFileDialog dlg(parent, r.title, startPath(r), qtFilter(r.filter));
        dlg.setFileMode(QFileDialog::ExistingFile);
        if (!chosenFilter.isEmpty())
            dlg.selectNameFilter(chosenFilter);
        const QStringList f = runFileDialog(dlg);
        if (f.isEmpty())
            return std::nullopt;
        return f.first();
    }
    // A name typed for a file that is not there yet is taken once the user
    // agrees to create it, or (anyCase) when the folder holds it in another
    // letter case; the dialog itself looks only for the name as typed.
    ProgramFileDialog dlg(parent, r.title, startPath(r), qtFilter(r.filter));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    dlg.setLabelText(QFileDialog::Accept, QStringLiteral("&Open"));
    if (!chosenFilter.isEmpty())
        dlg.selectNameFilter(chosenFilter);
    for (;;) {
        const QStringList chosen = runFileDialog(dlg);
        if (chosen.isEmpty())
            return std::nullopt;
        const QString f = chosen.first();
        if (QFileInfo::exists(f))
            return f;
        if (r.anyCase) {
            // The name as the folder spells it; two spellings are left to the caller to report.
            const QFileInfo typed(f);
            const vkr::FoundFile found = vkr::findLeagueFile(typed.absolutePath().toStdString(),
                                                             typed.fileName().toStdString());
            if (found.status == vkr::FoundFile::Status::Found)
                return QString::fromStdString(found.path);
            if (found.status == vkr::FoundFile::Status::Ambiguous)
                return f;
            message(parent, QStringLiteral("%1\nFile not found.\nCheck the file name and try again.").arg(f),
                    Buttons::OK, Icon::Exclamation, r.title);
            continue;
        }
        if (message(parent, QStringLiteral("%1\nThis file does not exist.\nDo you want to create it?").arg(f),
                    Buttons::YesNo, Icon::Question, r.title)
            == Answer::Yes)
            return f;
    }
}

std::optional<QStringList> QtDialogs::openFiles(QWidget* parent, const FileDialogRequest& r)
{
    ProgramFileDialog dlg(parent, r.title, startPath(r), qtFilter(r.filter));
    dlg.setFileMode(QFileDialog::ExistingFiles);
    QStringList f = runFileDialog(dlg);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

// The save dialog of both save calls: the file and the number (from 1) of
// the file type it was saved as.
std::optional<SaveChoice> QtDialogs::runSaveDialog(QWidget* parent, const FileDialogRequest& r)
{
    const QString filters = qtFilter(r.filter);
    ProgramFileDialog dlg(parent, r.title, startPath(r), filters);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // The replace question is Dialogs::saveFile's, asked once about the name
    // that is written and only after the league-file refusal; Qt's own would
    // come first, and about the name as typed.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (const QString chosen = selectedFilter(r); !chosen.isEmpty())
        dlg.selectNameFilter(chosen);
    const QStringList f = runFileDialog(dlg);
    if (f.isEmpty())
        return std::nullopt;
    const int index = static_cast<int>(filters.split(";;").indexOf(dlg.selectedNameFilter()));
    return SaveChoice{f.first(), index < 0 ? 1 : index + 1};
}

std::optional<QString> QtDialogs::askSaveFile(QWidget* parent, const FileDialogRequest& r)
{
    const PointerLift lift;
    if (auto chosen = runSaveDialog(parent, r))
        return chosen->path;
    return std::nullopt;
}

std::optional<SaveChoice> Dialogs::askSaveFileWithType(QWidget* parent, const FileDialogRequest& r)
{
    if (auto f = askSaveFile(parent, r))
        return SaveChoice{*f, 1};
    return std::nullopt;
}

std::optional<SaveChoice> QtDialogs::askSaveFileWithType(QWidget* parent, const FileDialogRequest& r)
{
    const PointerLift lift;
    return runSaveDialog(parent, r);
}

std::optional<QString> QtDialogs::chooseDirectory(QWidget* parent, const QString& title, const QString& start)
{
    const PointerLift lift;
    ProgramFileDialog dlg(parent, title, start);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly);
    const QStringList d = runFileDialog(dlg);
    if (d.isEmpty())
        return std::nullopt;
    return d.first();
}

std::optional<QColor> QtDialogs::chooseColor(QWidget* parent, const QColor& initial, const QString& title)
{
    const PointerLift lift;
    QColor c = QColorDialog::getColor(initial, parent, title);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

bool QtDialogs::pageSetup(QWidget* parent, QPrinter& printer)
{
    const PointerLift lift;
    QPageSetupDialog d(&printer, parent);
    d.setWindowTitle("Printer Set-up");
    return d.exec() == QDialog::Accepted;
}

bool QtDialogs::printDialog(QWidget* parent, QPrinter& printer)
{
    const PointerLift lift;
    QPrintDialog d(&printer, parent);
    return d.exec() == QDialog::Accepted;
}

} // namespace vkr::ui
