#pragma once

namespace engine {

// The size of the screen in pixels as the game sees it: the renderer's logical size (540 x 960)
// unless a test or script injected another. Never zero, so nothing divides by it in vain.
class Screen {
public:
    static int width() { return injectedWidth > 0 ? injectedWidth : logicalWidth; }
    static int height() { return injectedHeight > 0 ? injectedHeight : logicalHeight; }
    static void SetLogicalSize(int w, int h) {
        logicalWidth = w > 0 ? w : 1;
        logicalHeight = h > 0 ? h : 1;
    }
    // 0 x 0 takes the injection back.
    static void Inject(int w, int h) {
        injectedWidth = w;
        injectedHeight = h;
    }

    static constexpr int kLogicalWidth = 540;
    static constexpr int kLogicalHeight = 960;

private:
    static inline int logicalWidth = kLogicalWidth;
    static inline int logicalHeight = kLogicalHeight;
    static inline int injectedWidth = 0;
    static inline int injectedHeight = 0;
};

}  // namespace engine
