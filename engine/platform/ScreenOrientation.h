#pragma once

namespace engine {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The screen's orientation, read and set. The desktop window does not turn: it keeps the value set,
// portrait until told otherwise.
class ScreenOrientation {
public:
    Orientation Get() const { return current; }
    void Set(Orientation orientation) { current = orientation; }

private:
    Orientation current = Orientation::Portrait;
};

}  // namespace engine
