/*
 * Builds a modal list window with a stretching list above a Close button, appends rows to it as
 * they arrive and hands them back as text.
 */
#include "frmTrans.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmTrans::frmTrans(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmTrans");
    setWindowTitle("Transaction List");
    setModal(true);
    // The widgets get this dialog as parent, so Qt deletes them with it.
    lstTrans_ = new QListWidget(this);
    lstTrans_->setObjectName("lstTrans");
    auto* cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    // Hiding keeps the rows; the roster manager discards them when it closes.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::hide);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto* page = new QVBoxLayout(this);
    page->addWidget(lstTrans_, 1);
    page->addLayout(buttons);
    resize(560, 360);
}

// addItem appends, so rows() returns the oldest row first.
void frmTrans::addRow(const QString& row) { lstTrans_->addItem(row); }

QStringList frmTrans::rows() const
{
    QStringList out;
    for (int r = 0; r < lstTrans_->count(); ++r)
        out << lstTrans_->item(r)->text();
    return out;
}
