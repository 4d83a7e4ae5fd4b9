/*
 * Builds the About dialog in its constructor: four centred labels, a rule and an OK button,
 * stacked from top to bottom. The widgets are children of the dialog and are destroyed with it.
 */
#include "frmAbout.h"

#include "mainwindow/VersionLine.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // Keeps Qt from reading markup into the text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmAbout");
    setWindowTitle("About VKRComm");
    // Closing deletes the dialog, so it must be created with new, and a caller must not use its
    // pointer after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    QLabel* title = label(this, "lblAbout_1", "VKRComm");
    QFont big(QStringLiteral("Serif"), 24, QFont::Bold);
    // Guides the choice of a substitute when no font family named Serif is found.
    big.setStyleHint(QFont::Serif);
    title->setFont(big);
    QLabel* subtitle = label(this, "lblAbout_2", "Icevault Commissioner's Assistant");
    QLabel* copyright = label(this, "lblCopyright", QString(QChar(0xA9)) + " Copyright the VKRComm developers");
    QLabel* version = label(this, "lblVersion", vkr::VersionLine(QStringLiteral(VKR_VERSION)));

    auto* line = new QFrame(this);
    line->setObjectName("Line1");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{title, subtitle, copyright, version, line})
        layout->addWidget(w);
    layout->addLayout(buttons);
}
