#pragma once
// Driving a modal window from a test: the function runs on the window of
// type W once its own event loop has started, and the window is closed
// afterwards if it is still open (rejected; a close question it asks must be
// scripted like any other).

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace vkrtest {

template <class W>
void onModal(std::function<void(W&)> fn, int triesLeft = 200)
{
    QTimer::singleShot(0, [fn = std::move(fn), triesLeft]() mutable {
        QPointer<W> w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w) {
            if (triesLeft > 0)
                onModal<W>(std::move(fn), triesLeft - 1);
            return;
        }
        fn(*w);
        if (w && w->isVisible())
            w->close();
    });
}

} // namespace vkrtest
