#pragma once
// The program's end from the main window. Ending the event loop closes every
// other window as well, through its close event; a window that writes its
// settings when the user closes it must not write them then, so it listens
// here. (QCoreApplication::aboutToQuit comes only after those closes.)

#include <QObject>

namespace vkr::ui {

class ProgramEnd : public QObject {
    Q_OBJECT
public:
    // Raised by the main window once it has agreed to close, before it ends
    // the event loop.
    void announce() { emit ending(); }

signals:
    void ending();
};

ProgramEnd& programEnd();

} // namespace vkr::ui
