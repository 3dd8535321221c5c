// The tutorial's chat: which arrow shows with which bubble, what the two ways of showing a text
// keep, and what the bubbles ask of it.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "progression/TutorialScene.h"

namespace {

using Row = Game::rowIds;

class TutorialChat : public TutorialScene {
protected:
    // Reads the three arrow objects in the order of chat->arrows, so one comparison covers them
    // all: an arrow left over from an earlier bubble fails a case just as a missing one does.
    std::array<bool, 3> ArrowsShown() const {
        return {chat->arrows[0]->activeSelf(), chat->arrows[1]->activeSelf(), chat->arrows[2]->activeSelf()};
    }
};

TEST_F(TutorialChat, EachArrowKindShowsItsOwnArrowObjectOrNone) {
    struct Case {
        showArrow arrow;
        std::array<bool, 3> shown;  // top, bottom right, bottom left
    };
    // The last three kinds have no arrow object. They must leave all three hidden, yet sArrow
    // still records which of them was asked for.
    const std::vector<Case> cases = {
        {showArrow::top, {true, false, false}},         {showArrow::bottomRight, {false, true, false}},
        {showArrow::bottomLeft, {false, false, true}},  {showArrow::none, {false, false, false}},
        {showArrow::other, {false, false, false}},      {showArrow::topBoxInBottom, {false, false, false}},
    };
    // Puts an arrow up before the first case. After that each case inherits what the one before
    // left: bottomRight finds the top arrow showing, and none finds the bottom left one, so both
    // have something to put away.
    chat->TriggerChat(eGameChats::main, Row::Tutorial_4, {}, {}, showArrow::top);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arrow));
        chat->TriggerChat(eGameChats::main, Row::Tutorial_5, {}, {}, c.arrow);
        EXPECT_EQ(ArrowsShown(), c.shown) << "the arrow of the bubble before is put away";
        EXPECT_EQ(ChatUI::sArrow, c.arrow);
        EXPECT_EQ(IChatHost::current->ArrowShown(), c.arrow) << "what the bubbles place themselves by";
        EXPECT_TRUE(BubbleShown());
        EXPECT_EQ(Bubble().id, Row::Tutorial_5);
    }
}

TEST_F(TutorialChat, TheTextBetweenTwoOthersKeepsTheArrowsAndTheArrowKeepsTheTextBefore) {
    chat->TriggerChat(eGameChats::uppper, Row::Tutorial_4, {}, {}, showArrow::bottomLeft);
    // This overload takes the text after the row as its third argument and the text before it as
    // its last, and no arrow at all. The arrow asked for with the other bubble therefore has to
    // survive the call.
    chat->TriggerChat(eGameChats::main, Row::Tutorial_5, " (3)", {}, {}, "1. ");
    EXPECT_EQ(ArrowsShown(), (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(ChatUI::sArrow, showArrow::bottomLeft);
    EXPECT_EQ(Bubble().TextToDraw(), "1. " + Text(Row::Tutorial_5) + " (3)");

    chat->TriggerChat(eGameChats::main, Row::Tutorial_6, {}, {}, showArrow::none);
    EXPECT_EQ(Bubble().ExtraText, "");
    EXPECT_EQ(Bubble().PreviousText, "1. ") << "only the text after is cleared";
    EXPECT_TRUE(BubbleShown(eGameChats::uppper)) << "the other bubble stays";
}

TEST_F(TutorialChat, HidingABubbleLeavesTheOtherAndHidingItAgainChangesNothing) {
    chat->TriggerChat(eGameChats::main, Row::Tutorial_4, {}, {}, showArrow::top);
    // The latest request takes the arrow over, so from here the top arrow belongs to the uppper
    // bubble and hiding main must not touch it.
    chat->TriggerChat(eGameChats::uppper, Row::Tutorial_5, {}, {}, showArrow::top);
    // The second pass hides a bubble that is already hidden, which must not disturb the other
    // bubble or its arrow.
    for (int twice = 0; twice < 2; ++twice) {
        chat->DisableChat(eGameChats::main);
        EXPECT_FALSE(BubbleShown(eGameChats::main));
        EXPECT_TRUE(BubbleShown(eGameChats::uppper));
        EXPECT_TRUE(chat->arrows[0]->activeSelf());
    }
}

TEST_F(TutorialChat, AnArrowSitsOnTheTopEdgeOfItsBubbleAndGoesWithIt) {
    std::vector<engine::RectTransform*> rects;
    for (const auto& arrow : chat->arrows) {
        auto* rect = arrow->AddComponent<engine::RectTransform>();
        // Both anchors sit at the middle of the parent's top edge, so the large negative y below
        // counts downwards from there.
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->sizeDelta = {70, 70};
        rect->anchoredPosition = {230, -1690};  // where the scene puts a bottom arrow
        rects.push_back(rect);
    }
    // Works in local coordinates: the top edge is the box's own y plus the yMax of its rect. A box
    // at y -800 with a yMax of 150, for instance, ends at -650, and the arrow must sit kArrowInset
    // below that.
    const auto arrowTouches = [&](std::size_t arrow, eGameChats bubble) {
        const engine::SceneObject& box = Bubble(bubble).object();
        const float top = box.transform().localPosition().y + box.GetComponent<engine::RectTransform>()->rect().yMax();
        EXPECT_NEAR(rects[arrow]->object().transform().localPosition().y, top - ChatUI::kArrowInset, 0.01f);
    };
    // Each pair joins an index in chat->arrows to the kind that shows it; the two have to agree
    // with the table of the first test.
    for (const auto& [arrow, kind] : {std::pair{1u, showArrow::bottomRight}, std::pair{2u, showArrow::bottomLeft},
                                     std::pair{0u, showArrow::top}}) {
        SCOPED_TRACE(arrow);
        chat->TriggerChat(eGameChats::main, Row::Tutorial_4, {}, {}, kind);
        h.Step(3);
        arrowTouches(arrow, eGameChats::main);
        chat->TriggerChat(eGameChats::main, Row::Tutorial_5, {}, {}, kind);  // a taller text, the box grows
        // The check reads the box again, so an arrow placed only once, for the first text, would
        // miss a top edge that has moved.
        h.Step(3);
        arrowTouches(arrow, eGameChats::main);
        EXPECT_TRUE(chat->arrows[arrow]->activeSelf());
    }
    // Hidden by the tutorial, or tapped away: the arrow goes with its bubble, not with the other one.
    chat->TriggerChat(eGameChats::uppper, Row::Tutorial_4, {}, {}, showArrow::top);
    chat->TriggerChat(eGameChats::main, Row::Tutorial_5, {}, {}, showArrow::bottomLeft);
    // The later request gave main the bottom left arrow, so hiding uppper must leave arrow 2
    // alone.
    chat->DisableChat(eGameChats::uppper);
    EXPECT_TRUE(chat->arrows[2]->activeSelf());
    ChatUI::dismissable = true;
    EXPECT_TRUE(chat->DismissMainChat());
    EXPECT_EQ(ArrowsShown(), (std::array<bool, 3>{false, false, false}));
}

TEST_F(TutorialChat, TheMainBubbleGoesAwayAtATapOnlyWhenTheTutorialSaysSo) {
    EXPECT_EQ(IChatHost::current.Get(), static_cast<IChatHost*>(chat));
    EXPECT_EQ(chat->ChatArea(), chat->object().GetComponent<engine::RectTransform>());
    chat->TriggerChat(eGameChats::main, Row::Tutorial_4, {}, {}, showArrow::none);
    // With dismissable unset the call returns false and the bubble stays, so the return value
    // tells a caller whether the tap was used up.
    EXPECT_FALSE(chat->DismissMainChat());
    EXPECT_TRUE(BubbleShown());
    // The flag is static and allows a single dismissal: a successful one clears it, and it must be
    // set again before another bubble can be tapped away.
    ChatUI::dismissable = true;
    EXPECT_TRUE(chat->DismissMainChat());
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(ChatUI::dismissable) << "once";
}

TEST_F(TutorialChat, ABubbleTheSceneDidNotGiveIsWarnedAbout) {
    // Drops the last bubble. The enum value serves as the index into chats, so uppper asks for
    // entry 1, the number both warnings name.
    chat->chats.pop_back();
    chat->TriggerChat(eGameChats::uppper, Row::Tutorial_4, {}, {}, showArrow::top);
    chat->DisableChat(eGameChats::uppper);
    EXPECT_TRUE(h.log().ContainsPart("ChatUI.TriggerChat: no chat bubble 1"));
    EXPECT_TRUE(h.log().ContainsPart("ChatUI.DisableChat: no chat bubble 1"));
    EXPECT_TRUE(chat->arrows[0]->activeSelf()) << "the arrow still follows the request";
}

}  // namespace
