#pragma once
// The Transaction List: one row for each entry the roster manager wrote to
// the log while it has been open. Its Close button and close box only hide
// it, so the rows last as long as the roster manager.

#include <QDialog>
#include <QStringList>

class QListWidget;

class frmTrans : public QDialog {
    Q_OBJECT
public:
    explicit frmTrans(QWidget* parent = nullptr);

    void addRow(const QString& row);
    QStringList rows() const;

private:
    QListWidget* lstTrans_ = nullptr;
};
