#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Math.h"

union SDL_Event;

namespace engine {

// Keys by SDL key code, so scripts can name any key SDL knows.
enum class KeyCode : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,  // the back key
    Space = 32,
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    F1 = 0x40000000 | 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightArrow = 0x40000000 | 79,
    LeftArrow,
    DownArrow,
    UpArrow,
    LeftShift = 0x40000000 | 225,
};

enum class PointerPhase { Down, Move, Up };

// One pointer change as it arrived: screen pixels, origin lower left, y up.
struct PointerInput {
    PointerPhase phase;
    Vec2 position;
    int button = 0;  // 0 primary, 1 secondary, 2 middle
};

// The frame's input, gathered in the input stage from SDL events and from what scripts and tests
// inject. The primary pointer is the mouse or the first finger. Polling ignores what the pointer
// hits; the event system reads the same pointer changes and delivers them to what is hit.
class Input {
public:
    // Feeding. Everything fed between frames takes effect at the next BeginFrame.
    static void BeginFrame();
    static void HandleEvent(const SDL_Event& event);
    static void InjectPointer(PointerPhase phase, Vec2 screen, int button = 0);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(std::string_view utf8);
    // Device tilt; on a desktop the arrow keys tilt it by one unit.
    static void SetAcceleration(Vec3 tilt);
    // SDL's key names ("Escape", "Space", "P", "Left"); nothing for a name SDL does not know.
    static std::optional<KeyCode> KeyFromName(std::string_view name);
    static void Reset();

    // Polling.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static Vec3 acceleration();
    static int touchCount();
    static const std::string& inputString();
    // This frame's pointer changes, in arrival order.
    static const std::vector<PointerInput>& PointerEvents();
};

}  // namespace engine
