/*
 * Shows a wait window, runs the given work from the event loop after the first show event, then
 * accepts the dialog.
 */
#include "frmProcess.h"

#include "common/WaitCursor.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

frmProcess::frmProcess(std::function<void()> work, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), work_(std::move(work))
{
    setObjectName("frmProcess");
    setWindowTitle("Processing...");
    auto* wait = new QLabel("Please Wait", this);
    wait->setObjectName("Label2");
    QFont big = wait->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    wait->setFont(big);
    auto* what = new QLabel("Processing Zip File", this);
    what->setObjectName("Label1");
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(24, 16, 24, 16);
    box->addWidget(wait, 0, Qt::AlignHCenter);
    box->addWidget(what, 0, Qt::AlignHCenter);
    setModal(true);
}

void frmProcess::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog can be shown more than once; the flag lets only the first show start the work.
    if (std::exchange(started_, true))
        return;
    // Once the window is painted: the work runs, then the window closes.
    QTimer::singleShot(0, this, [this] {
        {
            // The inner block ends the wait cursor before the dialog is accepted.
            vkr::ui::WaitCursor busy;
            if (work_)
                work_();
        }
        // Reached with empty work too, so the window then simply closes.
        accept();
    });
}
