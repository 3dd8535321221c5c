#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

// Methods that animation events may call, registered by name per component type:
//   AnimationHooks::Register<CatPortalSoundScript>("PortalOpen", &CatPortalSoundScript::PortalOpen);
// An event calls the hook of that name on every component of the animator's object that has it;
// the event's int, float, text or object parameter goes to a hook that takes one.
class AnimationHooks {
public:
    template <class T>
    static void Register(std::string name, void (T::*method)()) {
        Add(std::move(name),
            [method](Component& c, const AnimationEvent&) { return Call<T>(c, [&](T& t) { (t.*method)(); }); });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(int)) {
        Add(std::move(name), [method](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*method)(e.intParameter); });
        });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(float)) {
        Add(std::move(name), [method](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*method)(e.floatParameter); });
        });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(const std::string&)) {
        Add(std::move(name), [method](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*method)(e.stringParameter); });
        });
    }

    template <class T>
    static void Register(std::string name, void (T::*method)(SceneObject*)) {
        Add(std::move(name), [method](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*method)(e.objectParameter); });
        });
    }

    // Calls the event's hook on the object's components; warns when none has it.
    static void Send(SceneObject& object, const AnimationEvent& event);

private:
    using Hook = std::function<bool(Component&, const AnimationEvent&)>;
    static void Add(std::string name, Hook hook);

    template <class T, class F>
    static bool Call(Component& component, F&& call) {
        T* typed = dynamic_cast<T*>(&component);
        if (!typed) return false;
        call(*typed);
        return true;
    }
};

}  // namespace engine
