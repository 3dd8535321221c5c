#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Math.h"

namespace engine {

class SceneObject;

// One named value of an enum. An enum's names are found by a function beside it:
//   inline std::span<const engine::EnumName> EnumNames(eCatPart) {
//       static constexpr engine::EnumName names[] = {{"eyes", 0}, {"mouth", 1}};
//       return names;
//   }
// Without one, files give the enum as a number.
struct EnumName {
    std::string_view name;
    int value;
};

// Type-erased access to the fields a binder cannot see the type of.
class ComponentSlot {
public:
    virtual ~ComponentSlot() = default;
    virtual bool Accepts(const Component& component) const = 0;
    virtual void Set(Component* component) = 0;  // none, or one that Accepts
};

class ResourceSlot {
public:
    virtual ~ResourceSlot() = default;
    // Loads through Resources; an empty path clears it.
    virtual void Load(std::string_view path) = 0;
};

class FieldBinder;

class ListSlot {
public:
    virtual ~ListSlot() = default;
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t size) = 0;
    // Binds element i under its index as name ("0", "1", ...).
    virtual void BindElement(std::size_t i, FieldBinder& binder) = 0;
};

// A visitor over a component's or data asset's fields, which name each field once:
//   void Fields(engine::FieldBinder& f) override { f("timerUI", timerUI); f("speed", speed); }
// One binder reads a template's values into them; a developer panel lists and edits them.
// Bindable: int, float, bool, std::string, Vec2, Vec3, Color, enums, Ref<SceneObject>, Ref<T> of
// a component, std::shared_ptr<T> of a resource type, std::vector of any of these, and plain
// structs with a member `void Fields(engine::FieldBinder&)`.
class FieldBinder {
public:
    virtual ~FieldBinder() = default;

    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vec2& value) = 0;
    virtual void Field(std::string_view name, Vec3& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    virtual void Enum(std::string_view name, int& value, std::span<const EnumName> names) = 0;
    virtual void Object(std::string_view name, Ref<SceneObject>& value) = 0;
    virtual void ComponentRef(std::string_view name, ComponentSlot& value) = 0;
    virtual void Resource(std::string_view name, ResourceSlot& value) = 0;
    // A nested struct: `bindFields` binds its members with this same binder.
    virtual void Struct(std::string_view name, void (*bindFields)(void* target, FieldBinder& binder), void* target) = 0;
    virtual void List(std::string_view name, ListSlot& value) = 0;

    template <class T>
    void operator()(std::string_view name, T& value);
};

namespace binding {

template <class T>
concept HasEnumNames = requires(T value) {
    { EnumNames(value) } -> std::convertible_to<std::span<const EnumName>>;
};

template <class T>
concept HasFields = requires(T& value, FieldBinder& binder) {
    value.Fields(binder);
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <class T>
class ComponentSlotOf final : public ComponentSlot {
public:
    explicit ComponentSlotOf(Ref<T>& ref) : ref(ref) {}
    bool Accepts(const Component& component) const override {
        if constexpr (std::is_same_v<T, Component>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&component) != nullptr;
        }
    }
    void Set(Component* component) override { ref = RefTo(dynamic_cast<T*>(component)); }

private:
    Ref<T>& ref;
};

template <class T>
class ResourceSlotOf final : public ResourceSlot {
public:
    explicit ResourceSlotOf(std::shared_ptr<T>& resource) : resource(resource) {}
    void Load(std::string_view path) override { resource = path.empty() ? nullptr : Resources::Load<T>(path); }

private:
    std::shared_ptr<T>& resource;
};

template <class T>
class ListSlotOf final : public ListSlot {
public:
    explicit ListSlotOf(std::vector<T>& list) : list(list) {}
    std::size_t Size() const override { return list.size(); }
    void Resize(std::size_t size) override { list.resize(size); }
    void BindElement(std::size_t i, FieldBinder& binder) override { binder(std::to_string(i), list[i]); }

private:
    std::vector<T>& list;
};

}  // namespace binding

template <class T>
void FieldBinder::operator()(std::string_view name, T& value) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                  std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                  std::is_same_v<T, Color>) {
        Field(name, value);
    } else if constexpr (std::is_enum_v<T>) {
        int number = static_cast<int>(value);
        if constexpr (binding::HasEnumNames<T>) {
            Enum(name, number, EnumNames(value));
        } else {
            Enum(name, number, {});
        }
        value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, Ref<SceneObject>>) {
        Object(name, value);
    } else if constexpr (binding::IsRef<T>::value) {
        static_assert(std::is_base_of_v<Component, typename binding::IsRef<T>::Target>,
                      "a Ref field names a scene object or a component");
        binding::ComponentSlotOf<typename binding::IsRef<T>::Target> slot(value);
        ComponentRef(name, slot);
    } else if constexpr (binding::IsShared<T>::value) {
        binding::ResourceSlotOf<typename binding::IsShared<T>::Target> slot(value);
        Resource(name, slot);
    } else if constexpr (binding::IsVector<T>::value) {
        static_assert(!std::is_same_v<typename binding::IsVector<T>::Element, bool>, "use std::vector<int> for flags");
        binding::ListSlotOf<typename binding::IsVector<T>::Element> slot(value);
        List(name, slot);
    } else if constexpr (binding::HasFields<T>) {
        Struct(
            name, [](void* target, FieldBinder& binder) { static_cast<T*>(target)->Fields(binder); }, &value);
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be bound");
    }
}

}  // namespace engine
