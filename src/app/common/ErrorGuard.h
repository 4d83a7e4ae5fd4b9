#pragma once
// The one error guard. Rule of the program: input and output throw (a
// FileError names the file), rule checks return values. Every command and
// event entry point that touches files runs inside guarded(), so a failure
// becomes one clear message and never ends the program; the application
// object catches whatever still escapes an event handler.

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace vkr::ui {

// "<path>: <reason>" for a file error, the exception's own text otherwise.
QString errorText(const std::exception& e);

// Runs fn. When it throws, shows what ("Error saving team data.") with the
// error's text under it, and returns false.
bool guarded(QWidget* parent, const QString& what, const std::function<void()>& fn);

// The program's application object: an exception that escapes an event
// handler is shown and the event loop goes on.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vkr::ui
