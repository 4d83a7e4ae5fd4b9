/*
 * Builds a menu bar parented to the dialog and wires its two actions: Exit closes the dialog,
 * Contents shows the program's help over it. The bar is only returned, so placing it in a layout
 * is left to the caller.
 */
#include "ExitHelpMenus.h"

#include "Help.h"

#include <QDialog>
#include <QLayout>
#include <QMenuBar>

namespace vkr::ui {

QMenuBar* addExitHelpMenus(QDialog* window, const QKeySequence& contentsKey)
{
    auto* menuBar = new QMenuBar(window);
    QMenu* file = menuBar->addMenu("&File");
    file->setObjectName("mnuFile");
    QAction* exit = file->addAction("E&xit");
    exit->setObjectName("mnuFileExit");
    QObject::connect(exit, &QAction::triggered, window, &QDialog::close);
    QMenu* help = menuBar->addMenu("&Help");
    help->setObjectName("mnuHelp");
    QAction* contents = help->addAction("&Contents");
    contents->setObjectName("mnuHelpCont");
    contents->setShortcut(contentsKey);
    // With the window as context object, the connection ends with it and the captured pointer is
    // not used afterwards.
    QObject::connect(contents, &QAction::triggered, window, [window] { ShowHelpContents(ProgramHelp, window); });
    return menuBar;
}

} // namespace vkr::ui
