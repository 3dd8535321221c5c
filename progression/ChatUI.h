#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/widgets/IChatHost.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "texts/Game.h"

class AnimatedGameText;

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

// The tutorial's two speech bubbles, also the index into ChatUI::chats.
enum class eGameChats { main = 0, uppper = 1 };
inline std::span<const engine::EnumName> EnumNames(eGameChats) {
    static constexpr engine::EnumName names[] = {{"main", 0}, {"uppper", 1}};
    return names;
}

// The tutorial's speech bubbles and their three pointer arrows: shows an interface text in a
// bubble, points with an arrow and hides a bubble. The bubbles place themselves by the arrow shown
// last and ask it whether a tap may put the main bubble away. An arrow belongs to the bubble it was
// shown with: it sits on that bubble's top edge wherever the bubble goes, and goes with it.
class ChatUI : public engine::Component, public IChatHost {
public:
    using Callback = std::function<void()>;

    // The last one created.
    static inline engine::Ref<ChatUI> instance;
    // The arrow of the last bubble shown with one.
    static inline showArrow sArrow = showArrow::none;
    // Whether a tap may put the main bubble away now that its text is out: the tutorial's line
    // says so, DismissMainChat clears it.
    static inline bool dismissable = false;

    // By eGameChats.
    std::vector<engine::Ref<AnimatedGameText>> chats;
    // Top, bottom right, bottom left.
    std::vector<engine::Ref<engine::SceneObject>> arrows;
    // The chat area: this object's own rectangle.
    engine::Ref<engine::RectTransform> chatUIRect;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

    // Hides every arrow, shows the one asked for and types the row out in the bubble, with nothing
    // before or after it. Either call may be empty; a bubble shows its continue mark only with
    // `UserNextCall`.
    void TriggerChat(eGameChats chatType, Game::rowIds GameTextId, Callback TextFinished, Callback UserNextCall,
                     showArrow arrow);
    // Types the row between two texts, keeping the arrows as they are.
    void TriggerChat(eGameChats chatType, Game::rowIds GameTextId, const std::string& ExtraText,
                     Callback TextFinished, Callback UserNextCall, const std::string& PreviousText);
    void DisableChat(eGameChats chatType);

    showArrow ArrowShown() const override { return sArrow; }
    engine::RectTransform* ChatArea() const override;
    bool DismissMainChat() override;
    void ChatPlaced(const AnimatedGameText& chat, const engine::RectTransform& box) override;
    void ChatHidden(const AnimatedGameText& chat) override;

    // How far an arrow's centre sits below the top edge of its bubble.
    static constexpr float kArrowInset = 5;

private:
    // The bubble of that kind; none, with a warning, when the scene gave none.
    AnimatedGameText* Chat(eGameChats chatType, const char* operation) const;
    void HideArrows();

    // The arrow shown and the bubble it was shown with.
    engine::Ref<engine::SceneObject> arrowShown;
    engine::Ref<AnimatedGameText> arrowChat;
};
