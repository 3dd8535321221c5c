#pragma once

#include <functional>

// The pan's full-screen input blocker, which the pop-up manager provides (its top blocker) when it
// is created. Unset, nothing is blocked.
struct CameraHooks {
    static inline std::function<void(bool on)> SetInputBlocker;

    static void InputBlocker(bool on) {
        if (SetInputBlocker) SetInputBlocker(on);
    }
};
