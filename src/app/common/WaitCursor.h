#pragma once
// The hourglass: shown while the guard lives, always taken away again.

namespace vkr::ui {

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    // Puts the default pointer back early (before a closing message).
    void restore();

private:
    bool active_ = false;
};

} // namespace vkr::ui
