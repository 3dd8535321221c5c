#pragma once

#include <span>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

class AnimatedGameText;

// The arrow a chat box points with; the box places itself by it.
enum class showArrow { none = 0, top = 1, bottomRight = 2, bottomLeft = 3, other = 4, topBoxInBottom = 5 };
inline std::span<const engine::EnumName> EnumNames(showArrow) {
    static constexpr engine::EnumName names[] = {{"none", 0},  {"top", 1},   {"bottomRight", 2},
                                                 {"bottomLeft", 3}, {"other", 4}, {"topBoxInBottom", 5}};
    return names;
}

// What the chat boxes need of the tutorial's chat controller, which lives above these widgets:
// the arrow it showed last, its chat area, the tap that dismisses the main chat, and word of where
// a box was placed and when it went, for the box's arrow to touch it and go with it. The controller
// publishes itself as `current` when it is created; without one a box places itself as with no
// arrow and a late tap dismisses nothing.
class IChatHost {
public:
    static inline engine::Ref<IChatHost> current;

    virtual ~IChatHost() = default;
    virtual showArrow ArrowShown() const = 0;
    virtual engine::RectTransform* ChatArea() const = 0;
    // When the tutorial lets the main chat be tapped away: clears that, hides it and says so.
    virtual bool DismissMainChat() = 0;
    virtual void ChatPlaced(const AnimatedGameText& chat, const engine::RectTransform& box) = 0;
    virtual void ChatHidden(const AnimatedGameText& chat) = 0;
};
