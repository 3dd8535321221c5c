/*
 * Types a text into a label by raising the number of visible characters, and fits the box around
 * it. TriggerAnimation stores the two callbacks and starts the Type sequence, which ends in
 * TextFinished; a tap seen by Update stops the sequence and goes there directly. Later taps run
 * the continue call or, without one, ask the chat host to dismiss the chat. The static noTap flag
 * is shared by all boxes, and ownsNoTap records which box has to release it.
 */
#include "core/widgets/AnimatedGameText.h"

#include <climits>
#include <utility>

#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/IChatHost.h"
#include "engine/assets/FieldBinder.h"
#include "engine/platform/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/LineBreakRules.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "engine/util/Utf8.h"

namespace {

constexpr int kTextMaterial = 9;
constexpr float kContinueDelay = 0.5f;  // a continue tap needs this long after the text completed
constexpr float kMinBoxHeight = 125;
constexpr float kMaxBoxHeight = 650;
// The gap under the bottom boxes; taller on notched phones, which this build does not run on.
constexpr float kBottomMargin = 240;

void PopSound() {
    SoundManager::Play(eSoundClips::Pop_Open);
}

}  // namespace

void AnimatedGameText::Fields(engine::FieldBinder& f) {
    f("id", id);
    f("label", label);
    f("TriggerOnEnable", TriggerOnEnable);
    f("DelayTime", DelayTime);
    f("Arrow", Arrow);
    f("ExtraText", ExtraText);
    f("PreviousText", PreviousText);
    f("raycastBlocker", raycastBlocker);
    f("boxRect", boxRect);
    f("textRect", textRect);
}

std::string AnimatedGameText::TextToDraw() const {
    return PreviousText + LanguageWizard::GetGameText(id) + ExtraText;
}

void AnimatedGameText::OnEnable() {
    if (!boxRect) boxRect = engine::RefTo(object().GetComponent<engine::RectTransform>());
    if (!textRect && label) textRect = engine::RefTo(label->object().GetComponent<engine::RectTransform>());
    if (TriggerOnEnable) TriggerAnimation({}, {});
}

void AnimatedGameText::Start() {
    // Remembered because FitBox may later give the box another width and needs this one to restore
    // it.
    if (boxRect) originalSizeDelta = boxRect->rect().size();
}

// A box put away while it types must not leave the pet deaf to taps.
void AnimatedGameText::OnDisable() {
    // Stops the typing without going through TextFinished, so the finished call is not made for a
    // box that was put away.
    StopSequence(AnimationNum);
    // Only a box that raised the flag lowers it here, so disabling an idle box does not release
    // the taps another box is holding back.
    if (std::exchange(ownsNoTap, false)) noTap = false;
    if (IChatHost::current) IChatHost::current->ChatHidden(*this);
}

void AnimatedGameText::TriggerAnimation(Callback TextFinishedCall, Callback UserContinueCall) {
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { noTap = false; });
        return true;
    }();
    (void)resetRegistered;
    noTap = true;
    ownsNoTap = true;
    TextFinishedCallBack = std::move(TextFinishedCall);
    UserContinueCallBack = std::move(UserContinueCall);
    // A text still being typed is cut off before the new one starts, so two sequences never drive
    // the same label. Its callbacks have already been replaced and are not called.
    StopSequence(AnimationNum);
    // Has to be settled before FitBox runs, because Pad depends on whether the arrow is active.
    if (Arrow) Arrow->SetActive(static_cast<bool>(UserContinueCallBack));
    AnimationNum = StartSequence(Type());
}

engine::Sequence AnimatedGameText::Type() {
    if (raycastBlocker) raycastBlocker->SetActive(true);
    co_await engine::NextFrame();
    if (!label) {
        engine::Log::Warning("AnimatedGameText on " + object().name() + ": no label");
        // Finishing even without a label releases noTap and makes the finished call, so whoever
        // waits for this text is not stuck.
        TextFinished();
        co_return;
    }
    // The label gets the whole text at once and the box is sized for it, so neither has to grow
    // while the characters appear.
    PutWholeText();
    FitBox();
    // By characters, not bytes, so every language types at the same pace; the text is read anew
    // at each step, as the language may change meanwhile.
    std::size_t index = 0;
    for (std::u32string text = engine::DecodeUtf8(TextToDraw()); index < text.size();
         text = engine::DecodeUtf8(TextToDraw())) {
        // Shows the characters before this one: "Hi" waits once with none visible and once with
        // "H", and TextFinished then reveals the rest.
        label->maxVisibleCharacters = static_cast<int>(index);
        const std::size_t shown = index++;
        // A blank, or a zero-width place to wrap, appears together with the character after it.
        const bool blank = text[shown] == U' ' || text[shown] == engine::LineBreakRules::kZeroWidthSpace;
        // Skips the wait, so "a b" takes two waits for its three characters. A blank at the very
        // start, or one past the end of the label's own text, still waits.
        if (blank && shown >= 1 && shown < engine::DecodeUtf8(label->text()).size()) continue;
        co_await engine::Wait(DelayTime);
    }
    TextFinished();
}

void AnimatedGameText::TextFinished() {
    noTap = false;
    ownsNoTap = false;
    TextFinishedDelay = engine::Time::time() + kContinueDelay;
    // Lifts the limit altogether, as the typing loop ends before it has shown the last character.
    if (label) label->maxVisibleCharacters = INT_MAX;
    // Cleared before the callback, which may start another text on this box; clearing it
    // afterwards would lose the handle of that new sequence.
    AnimationNum.Reset();
    if (TextFinishedCallBack) {
        // Called through a copy, because the callback may call TriggerAnimation, which overwrites
        // the member while it is still running.
        Callback finished = TextFinishedCallBack;
        finished();
    } else if (raycastBlocker) {
        // Only without a finished call; with one, the blocker is left active.
        raycastBlocker->SetActive(false);
    }
}

void AnimatedGameText::Update() {
    // A press anywhere on the screen counts, not just one on the box.
    if (!engine::Input::GetMouseButtonDown(0)) return;
    if (AnimationNum.running()) {
        PutWholeText();
        FitBox();  // the tap may come before the typing's first step has fitted the box
        // Must come before TextFinished, which drops the handle needed to stop the sequence; left
        // running, the typing would hide characters again.
        StopSequence(AnimationNum);
        TextFinished();
        PopSound();
        return;
    }
    // With a text finished at 10.0 seconds, a tap at 10.3 is ignored and one at 10.6 goes on, so a
    // quick double tap does not skip the text it has just completed.
    if (engine::Time::time() <= TextFinishedDelay) return;
    if (UserContinueCallBack) {
        // Copied for the same reason as the finished call: it may start the next text and replace
        // itself.
        Callback next = UserContinueCallBack;
        next();
        PopSound();
    } else if (IChatHost::current) {
        IChatHost::current->DismissMainChat();
    }
}

void AnimatedGameText::PutWholeText() {
    if (label) ExtensionMethods::UpdateText(*label, TextToDraw(), kTextMaterial);
}

float AnimatedGameText::Pad() const { return Arrow && Arrow->activeSelf() ? 160.0f : 80.0f; }

void AnimatedGameText::FitBox() {
    if (!boxRect || !textRect) {
        engine::Log::Warning("AnimatedGameText on " + object().name() + ": no box or text rectangle to fit");
        return;
    }
    const float pad = Pad();
    // A text 300 high with the arrow shown gives 300 + 160 = 460. One 600 high would need 760 and
    // is held at 650, and one 20 high without the arrow is raised from 100 to 125.
    const float h = engine::Clamp(label->GetPreferredHeight(textRect->rect().width) + pad, kMinBoxHeight, kMaxBoxHeight);
    // Undoes the width that the topBoxInBottom case may have set for an earlier text.
    boxRect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, originalSizeDelta.x);
    boxRect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, h);

    const showArrow arrow = IChatHost::current ? IChatHost::current->ArrowShown() : showArrow::none;
    switch (arrow) {
        // Half the height is taken off so that, with a centred pivot, the top edge stays at -825
        // whatever the text: h = 460 gives -1055. The bottom cases add half instead, which fixes
        // the lower edge.
        case showArrow::top: boxRect->SetAnchoredPosition({0, -825 - h / 2}); break;
        case showArrow::bottomRight: boxRect->SetAnchoredPosition({65, -1800 - kBottomMargin + h / 2}); break;
        case showArrow::bottomLeft: boxRect->SetAnchoredPosition({-65, -1800 - kBottomMargin + h / 2}); break;
        case showArrow::topBoxInBottom: {
            // No null check on the host is needed: without one the arrow is none, and this case is
            // not reached.
            const engine::RectTransform* area = IChatHost::current->ChatArea();
            const engine::Vec2 chat = area ? area->rect().size() : engine::Vec2{0, 0};
            // A 1080 by 1920 screen has a ratio of about 1.8 and comes here; 1080 by 2400, about
            // 2.2, takes the other branch. Both use a fixed height in place of h, and the 175 and
            // 225 are half of it: a chat area 2000 high puts this box at -1375.
            if (engine::Screen::height() / engine::Screen::width() < 2) {
                engine::Log::Info("Not  Narrow");
                boxRect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, chat.x - 300);
                boxRect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, 350);
                boxRect->SetAnchoredPosition({0, -(chat.y - 450 - 175)});
            } else {
                engine::Log::Info("Narrow");
                boxRect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, chat.x - 80);
                boxRect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, 450);
                boxRect->SetAnchoredPosition({0, -(chat.y - 80 - 225)});
            }
            break;
        }
        case showArrow::none:
        case showArrow::other: boxRect->SetAnchoredPosition({0, -1200 - h / 2}); break;
    }
    // Reads the height back from the box instead of using h, since the case above may have
    // replaced it: 350 less a pad of 80 leaves 270.
    textRect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, boxRect->rect().height - pad);
    // Comes last, so the host is told only once size and position are final.
    if (IChatHost::current) IChatHost::current->ChatPlaced(*this, *boxRect);
}
