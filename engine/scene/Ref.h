#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// A weak handle to a scene object or component. It reads as none once the target has been
// destroyed (at the end of the frame in which it was destroyed), so no pointer to a scene object
// needs to live across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::weak_ptr<T> target) : target(std::move(target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target(other.Weak()) {}

    T* Get() const { return target.lock().get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !target.expired(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { target.reset(); }

    const std::weak_ptr<T>& Weak() const { return target; }

    // Downcast; none when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(std::weak_ptr<U>(std::dynamic_pointer_cast<U>(target.lock())));
    }

private:
    std::weak_ptr<T> target;
};

// A handle to something already alive (a scene object or component, which are shared-owned).
template <class T>
Ref<T> RefTo(T* alive) {
    if (!alive) return {};
    return Ref<T>(std::weak_ptr<T>(std::static_pointer_cast<T>(alive->shared_from_this())));
}

}  // namespace engine
