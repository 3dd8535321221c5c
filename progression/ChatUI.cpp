/*
 * Routes the tutorial's texts to one of two bubbles and keeps an arrow attached to the bubble it
 * came with. TriggerChat records the pair in arrowShown and arrowChat; the bubble then reports
 * back through ChatPlaced, which moves the arrow, and ChatHidden, which removes it. Awake
 * publishes the object both as instance and as IChatHost::current. A missing bubble is logged by
 * Chat and the call does nothing more with it.
 */
#include "progression/ChatUI.h"

#include <string>
#include <utility>

#include "core/widgets/AnimatedGameText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

void ChatUI::Fields(engine::FieldBinder& f) {
    f("chats", chats);
    f("arrows", arrows);
}

void ChatUI::Awake() {
    // A static initialiser runs once, so the reset handler is registered a single time however
    // many ChatUI objects awake.
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] {
            instance.Reset();
            sArrow = showArrow::none;
            dismissable = false;
        });
        return true;
    }();
    (void)resetRegistered;
    instance = self<ChatUI>();
    IChatHost::current = instance;
    chatUIRect = engine::RefTo(object().GetComponent<engine::RectTransform>());
}

void ChatUI::TriggerChat(eGameChats chatType, Game::rowIds GameTextId, Callback TextFinished, Callback UserNextCall,
                         showArrow arrow) {
    HideArrows();
    // Before the bubble types: it places itself by this.
    sArrow = arrow;
    // Starts one past the end, so the values without an arrow fail the bounds test below.
    std::size_t index = arrows.size();
    switch (arrow) {
        case showArrow::top: index = 0; break;
        case showArrow::bottomRight: index = 1; break;
        case showArrow::bottomLeft: index = 2; break;
        case showArrow::none:
        case showArrow::other:
        case showArrow::topBoxInBottom: break;
    }
    if (index < arrows.size() && arrows[index]) {
        arrows[index]->SetActive(true);
        arrowShown = arrows[index];
    }

    AnimatedGameText* chat = Chat(chatType, "TriggerChat");
    if (!chat) return;
    // Linked before the bubble is activated and animated, because ChatPlaced ignores a bubble that
    // is not arrowChat.
    arrowChat = engine::RefTo(chat);
    chat->ExtraText.clear();
    chat->id = GameTextId;
    chat->object().SetActive(true);
    chat->TriggerAnimation(std::move(TextFinished), std::move(UserNextCall));
}

void ChatUI::TriggerChat(eGameChats chatType, Game::rowIds GameTextId, const std::string& ExtraText,
                         Callback TextFinished, Callback UserNextCall, const std::string& PreviousText) {
    AnimatedGameText* chat = Chat(chatType, "TriggerChat");
    if (!chat) return;
    chat->ExtraText = ExtraText;
    chat->PreviousText = PreviousText;
    chat->object().SetActive(true);
    chat->id = GameTextId;
    chat->TriggerAnimation(std::move(TextFinished), std::move(UserNextCall));
}

void ChatUI::DisableChat(eGameChats chatType) {
    if (AnimatedGameText* chat = Chat(chatType, "DisableChat")) chat->object().SetActive(false);
}

engine::RectTransform* ChatUI::ChatArea() const { return chatUIRect.Get(); }

void ChatUI::ChatPlaced(const AnimatedGameText& chat, const engine::RectTransform& box) {
    if (!arrowShown || arrowChat.Get() != &chat) return;
    auto* arrow = arrowShown->GetComponent<engine::RectTransform>();
    // Local positions can be compared only under the same parent.
    if (!arrow || arrow->parentRect() != box.parentRect()) return;
    // Both hang in the chat area: the arrow's centre moves to just under the bubble's top edge.
    const float boxTop = box.object().transform().localPosition().y + box.rect().yMax();
    const float arrowCentre = arrow->object().transform().localPosition().y + arrow->rect().center().y;
    // With the bubble's top at 100 and the arrow's centre at 60, the shift is 100 - 5 - 60 = 35,
    // which puts the centre at 95. Working with a difference keeps the arrow's own anchors and
    // pivot out of the sum.
    const float shift = boxTop - kArrowInset - arrowCentre;
    arrow->SetAnchoredPosition({arrow->anchoredPosition.x, arrow->anchoredPosition.y + shift});
}

void ChatUI::ChatHidden(const AnimatedGameText& chat) {
    // The other bubble may close without taking this arrow along.
    if (arrowChat.Get() == &chat) HideArrows();
}

void ChatUI::HideArrows() {
    for (const auto& shown : arrows) {
        if (shown) shown->SetActive(false);
    }
    arrowShown.Reset();
    arrowChat.Reset();
}

bool ChatUI::DismissMainChat() {
    if (!dismissable) return false;
    // Cleared before hiding, so one permission covers one dismissal and the next tap returns
    // false.
    dismissable = false;
    DisableChat(eGameChats::main);
    return true;
}

AnimatedGameText* ChatUI::Chat(eGameChats chatType, const char* operation) const {
    // A negative value turns into a huge unsigned index, so the one bounds test rejects it as
    // well.
    const auto index = static_cast<std::size_t>(chatType);
    AnimatedGameText* chat = index < chats.size() ? chats[index].Get() : nullptr;
    if (!chat) {
        engine::Log::Warning(std::string("ChatUI.") + operation + ": no chat bubble " +
                             std::to_string(static_cast<int>(chatType)));
    }
    return chat;
}
