#pragma once

#include <optional>

#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/util/Event.h"

namespace engine {

class Component;
class Graphic;
class World;
struct PointerInput;

// Delivers the frame's pointer changes (pointer stage) to what they hit, top-most first: the
// screen canvases in sorting order (their graphics and their elements' colliders, in drawing
// order), the world-space canvases, then room objects with a 2D collider (through the installed
// WorldRaycaster). An interface hit swallows the pointer, so
// colliders behind it never see it. A press stays with the object that took it: release gives up,
// then click if still over it (also after a drag), then end-drag.
class EventSystem {
public:
    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current() { return current; }

    // Pixels the pointer must travel before a press becomes a drag.
    float dragThreshold = 10;

    // What a pointer at this screen point would hit: the interface first, then the world.
    struct Hit {
        Ref<SceneObject> object;
        Vec2 worldPoint;
        bool interface = false;
    };
    Hit RaycastAt(Vec2 screen) const;
    // Where a tap on the object lands: its collider's centre, or else its rectangle's centre, or
    // else its position through the main camera; nothing for an inactive object.
    static std::optional<Vec2> ScreenPointOf(const SceneObject& object);
    // Presses and releases at the object's screen point in the next frame (scripts' `tap NAME`).
    static bool Tap(const SceneObject& object);

    void Process();

private:
    void Handle(const PointerInput& input);
    // The first object from `object` up that has an active component taking the event.
    template <class Handler>
    static SceneObject* HandlerFor(SceneObject* object);
    // Every active component of the object that takes the event gets it.
    template <class Handler, class Call>
    static void Send(const Ref<SceneObject>& target, Call call);
    void Release(PointerEventData& data, const Hit& hit);

    World& world;
    Connection pointerStage;
    EventSystem* previous = nullptr;
    static inline EventSystem* current = nullptr;

    struct Press {
        PointerEventData data;
        Ref<SceneObject> downTarget, upTarget, clickTarget, dragTarget;
        bool active = false;
    } press;
};

}  // namespace engine
