#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace engine {

// A float on a live object that a clip or a tween drives: read once, written every frame.
struct FloatAccess {
    std::function<float()> get;
    std::function<void(float)> set;
};

// A keyed reference (a sprite by path...): resolved once per key, then applied at the key's time.
struct ReferenceAccess {
    std::function<std::function<void()>(const std::string& value)> prepare;
};

// The properties animation can reach, by component name and property name
// ("Transform.scale.x", "SpriteRenderer.color.a", "SceneObject.active"). A name without a
// component ("color.a") takes the first registered component on the object that has it.
// The transform and the active flag are built in; render and interface components register
// theirs (colour, sprite, material parameters) through their own registration functions.
class PropertyBindings {
public:
    using FloatBinder = std::function<std::optional<FloatAccess>(SceneObject&, std::string_view property)>;
    using ReferenceBinder = std::function<std::optional<ReferenceAccess>(SceneObject&, std::string_view property)>;

    static void AddFloats(std::string component, FloatBinder binder);
    static void AddReferences(std::string component, ReferenceBinder binder);

    // One named float of components of type T on the object.
    template <class T>
    static void AddFloat(std::string component, std::string property, float (*get)(const T&), void (*set)(T&, float)) {
        AddFloats(std::move(component),
                  [property = std::move(property), get, set](SceneObject& object,
                                                             std::string_view name) -> std::optional<FloatAccess> {
                      if (name != property) return std::nullopt;
                      return Typed<T>(object, [get, set](std::weak_ptr<T> weak) {
                          return FloatAccess{[weak, get] {
                                                 auto c = weak.lock();
                                                 return c ? get(*c) : 0.0f;
                                             },
                                             [weak, set](float v) {
                                                 if (auto c = weak.lock()) set(*c, v);
                                             }};
                      });
                  });
    }

    // The four channels of a colour field: "color.r" ... "color.a".
    template <class T>
    static void AddColor(std::string component, Color T::*member) {
        AddFloats(std::move(component), ColorBinder(member));
    }
    template <class T>
    static FloatBinder ColorBinder(Color T::*member) {
        return [member](SceneObject& object, std::string_view name) -> std::optional<FloatAccess> {
            static constexpr std::string_view kChannels[] = {"color.r", "color.g", "color.b", "color.a"};
            for (int i = 0; i < 4; ++i) {
                if (name != kChannels[i]) continue;
                return Typed<T>(object, [member, i](std::weak_ptr<T> weak) {
                    return FloatAccess{[weak, member, i] {
                                           auto c = weak.lock();
                                           return c ? Channel((*c).*member, i) : 0.0f;
                                       },
                                       [weak, member, i](float v) {
                                           if (auto c = weak.lock()) Channel((*c).*member, i) = v;
                                       }};
                });
            }
            return std::nullopt;
        };
    }

    // Nothing when the object has no such property; the caller reports it.
    static std::optional<FloatAccess> BindFloat(SceneObject& object, std::string_view property);
    static std::optional<ReferenceAccess> BindReference(SceneObject& object, std::string_view property);

    static float& Channel(Color& c, int i) { return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a; }
    static float Channel(const Color& c, int i) { return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a; }

    // The component of type T on the object, handed to `make` as a weak handle.
    template <class T, class Make>
    static auto Typed(SceneObject& object, Make make) -> std::optional<decltype(make(std::weak_ptr<T>()))> {
        T* component = object.GetComponent<T>();
        if (!component) return std::nullopt;
        return make(std::weak_ptr<T>(std::static_pointer_cast<T>(component->shared_from_this())));
    }
};

}  // namespace engine
