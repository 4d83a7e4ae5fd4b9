#pragma once
// Driving a modal window from a test: the function runs on the window of
// type W once its own event loop has started, and the window is closed
// afterwards if it is still open (rejected; a close question it asks must be
// scripted like any other).
//
// A window that never appears fails the test: otherwise every check inside
// the function would be skipped and the test would pass without having
// looked at anything. The wait ends after a number of turns of the event
// loop; waits still open when a test ends are run out then (see
// installModalWaitCheck), so a missing window cannot slip past a test that
// does not turn the event loop again, nor be found by the next test.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <typeinfo>

#include <gtest/gtest.h>

namespace vkrtest {

namespace detail {
// Waits begun and not yet settled (the window was found, or the wait ran out).
inline int& openModalWaits()
{
    static int open = 0;
    return open;
}

enum class Expect { Shown, NotShown };

template <class W>
void waitForModal(std::function<void(W&)> fn, int triesLeft, Expect expect, std::shared_ptr<bool> settled)
{
    QTimer::singleShot(0, [fn = std::move(fn), triesLeft, expect, settled]() mutable {
        if (*settled)
            return;
        QPointer<W> w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w) {
            if (triesLeft > 0) {
                waitForModal<W>(std::move(fn), triesLeft - 1, expect, std::move(settled));
                return;
            }
            *settled = true;
            --openModalWaits();
            if (expect == Expect::Shown)
                ADD_FAILURE() << "no modal " << typeid(W).name() << " window appeared";
            return;
        }
        *settled = true;
        --openModalWaits();
        if (expect == Expect::NotShown)
            ADD_FAILURE() << "a modal " << typeid(W).name() << " window appeared";
        fn(*w);
        if (w && w->isVisible())
            w->close();
    });
}
} // namespace detail

template <class W>
void onModal(std::function<void(W&)> fn, int triesLeft = 200)
{
    ++detail::openModalWaits();
    detail::waitForModal<W>(std::move(fn), triesLeft, detail::Expect::Shown, std::make_shared<bool>(false));
}

// The opposite: no window of type W may appear within the wait; one that
// does fails the test, runs the function and is closed.
template <class W>
void onModalNever(std::function<void(W&)> fn, int triesLeft)
{
    ++detail::openModalWaits();
    detail::waitForModal<W>(std::move(fn), triesLeft, detail::Expect::NotShown, std::make_shared<bool>(false));
}

// Turns the event loop until every open wait has found its window or failed.
inline void settleModalWaits()
{
    for (int turn = 0; detail::openModalWaits() > 0 && turn < 100000; ++turn)
        QApplication::processEvents();
}

// Settles the waits at the end of each test, while the test is still the
// current one, so a window that never came fails that test.
inline void installModalWaitCheck()
{
    struct Check : ::testing::EmptyTestEventListener {
        void OnTestEnd(const ::testing::TestInfo&) override { settleModalWaits(); }
    };
    // End events reach the listeners in reverse order: this one runs before
    // the printer reports the result.
    ::testing::UnitTest::GetInstance()->listeners().Append(new Check);
}

} // namespace vkrtest
