/*
 * Collects input between frames and turns it into a snapshot that polling code reads. SDL events
 * and injected input go through the same Inject methods into pending lists, and BeginFrame replays
 * those lists in arrival order to work out what is held, pressed and released. All of it lives in
 * one shared state, so BeginFrame has to run once a frame before anyone polls. The finger count
 * and SetAcceleration bypass the pending lists and show at once.
 */
#include "engine/platform/Input.h"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "engine/render/Screen.h"

namespace engine {

namespace {

// HandleEvent and KeyFromName cast SDL key codes straight to KeyCode, without a table, so the
// values must agree. UpArrow, F12 and Z end runs that the enum numbers by counting on, so a key
// added or lost inside such a run stops the build here.
static_assert(static_cast<std::int32_t>(KeyCode::Escape) == SDLK_ESCAPE);
static_assert(static_cast<std::int32_t>(KeyCode::UpArrow) == SDLK_UP);
static_assert(static_cast<std::int32_t>(KeyCode::F12) == SDLK_F12);
static_assert(static_cast<std::int32_t>(KeyCode::Z) == SDLK_z);
static_assert(static_cast<std::int32_t>(KeyCode::LeftShift) == SDLK_LSHIFT);

struct KeyChange {
    KeyCode key;
    bool down;
};

struct State {
    // Fed, waiting for the next frame.
    std::vector<PointerInput> pendingPointer;
    std::vector<KeyChange> pendingKeys;
    std::string pendingText;
    // This frame.
    std::vector<PointerInput> pointer;
    bool buttonHeld[3] = {};
    bool buttonDown[3] = {};
    bool buttonUp[3] = {};
    Vec2 position;
    std::set<KeyCode> held, down, up;
    std::string text;
    Vec3 tilt;
    int fingers = 0;
};

State& S() {
    static State state;
    return state;
}

bool ValidButton(int button) { return button >= 0 && button < 3; }

// Opposite arrows cancel out: Right and Up held give (1, 1, 0), and adding Left gives (0, 1, 0).
// The whole vector is replaced, including a tilt set through SetAcceleration.
void TiltFromArrows() {
    State& s = S();
    auto on = [&](KeyCode k) { return s.held.contains(k) ? 1.0f : 0.0f; };
    s.tilt = {on(KeyCode::RightArrow) - on(KeyCode::LeftArrow), on(KeyCode::UpArrow) - on(KeyCode::DownArrow), 0};
}

bool IsArrow(KeyCode key) {
    return key == KeyCode::LeftArrow || key == KeyCode::RightArrow || key == KeyCode::UpArrow || key == KeyCode::DownArrow;
}

int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

// Down and up flags last one frame and are cleared first; held buttons and keys carry over until
// their release arrives.
void Input::BeginFrame() {
    State& s = S();
    std::fill(std::begin(s.buttonDown), std::end(s.buttonDown), false);
    std::fill(std::begin(s.buttonUp), std::end(s.buttonUp), false);
    s.down.clear();
    s.up.clear();
    s.pointer = std::move(s.pendingPointer);
    s.pendingPointer.clear();
    for (const PointerInput& p : s.pointer) {
        // Taken before the button check, so the position follows every change, whatever its
        // button, and ends at the frame's last one.
        s.position = p.position;
        if (!ValidButton(p.button)) continue;
        if (p.phase == PointerPhase::Down) {
            // A press and release within one frame leave both down and up set and held false, so a
            // quick click is not lost to polling.
            s.buttonDown[p.button] = true;
            s.buttonHeld[p.button] = true;
        } else if (p.phase == PointerPhase::Up) {
            s.buttonUp[p.button] = true;
            s.buttonHeld[p.button] = false;
        }
    }
    bool arrows = false;
    for (const KeyChange& change : s.pendingKeys) {
        if (change.down) {
            // Only a real change counts: a second press of a held key gives no new down, and the
            // release of a key that is not held gives no up.
            if (s.held.insert(change.key).second) s.down.insert(change.key);
        } else if (s.held.erase(change.key) > 0) {
            s.up.insert(change.key);
        }
        arrows = arrows || IsArrow(change.key);
    }
    s.pendingKeys.clear();
    // Left alone when no arrow changed, so a tilt from SetAcceleration lasts until the next arrow
    // press or release.
    if (arrows) TiltFromArrows();
    s.text = std::move(s.pendingText);
    // A moved-from string may hold anything, so it is emptied before new text is appended.
    s.pendingText.clear();
}

void Input::HandleEvent(const SDL_Event& event) {
    State& s = S();
    // SDL counts y down from the top, the engine up from the bottom: at height 720 an event at y
    // 100 becomes 620.
    const float height = static_cast<float>(Screen::height());
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ButtonOf(event.button.button);
            if (button < 0) break;
            InjectPointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                          {static_cast<float>(event.button.x), height - static_cast<float>(event.button.y)}, button);
            break;
        }
        case SDL_MOUSEMOTION:
            InjectPointer(PointerPhase::Move,
                          {static_cast<float>(event.motion.x), height - static_cast<float>(event.motion.y)}, 0);
            break;
        case SDL_FINGERDOWN: ++s.fingers; break;
        // Held at zero for a lift whose touch was not counted, for instance after Reset with a
        // finger still down.
        case SDL_FINGERUP: s.fingers = std::max(0, s.fingers - 1); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held; only the first is passed on.
            if (event.key.repeat == 0) InjectKey(static_cast<KeyCode>(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: InjectText(event.text.text); break;
        default: break;
    }
}

void Input::InjectPointer(PointerPhase phase, Vec2 screen, int button) { S().pendingPointer.push_back({phase, screen, button}); }
void Input::InjectKey(KeyCode key, bool down) { S().pendingKeys.push_back({key, down}); }
void Input::InjectText(std::string_view utf8) { S().pendingText.append(utf8); }
void Input::SetAcceleration(Vec3 tilt) { S().tilt = tilt; }

std::optional<KeyCode> Input::KeyFromName(std::string_view name) {
    // SDL needs a terminated string, which a string_view does not promise, hence the copy.
    const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return static_cast<KeyCode>(key);
}

// Also drops what is still pending, and forgets held keys and buttons without reporting them as
// released.
void Input::Reset() { S() = State{}; }

bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().buttonDown[button]; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().buttonHeld[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().buttonUp[button]; }
Vec2 Input::mousePosition() { return S().position; }
bool Input::GetKeyDown(KeyCode key) { return S().down.contains(key); }
bool Input::GetKey(KeyCode key) { return S().held.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return S().up.contains(key); }
Vec3 Input::acceleration() { return S().tilt; }
int Input::touchCount() { return S().fingers; }
const std::string& Input::inputString() { return S().text; }
const std::vector<PointerInput>& Input::PointerEvents() { return S().pointer; }

}  // namespace engine
