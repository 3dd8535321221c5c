#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Math.h"
#include "texts/Game.h"

// The tutorial chat's speech box: types an interface text out a character at a time, fits and
// places its box by the chat's arrow, finishes at once on a tap and then waits for a tap to go on.
class AnimatedGameText : public engine::Component {
public:
    using Callback = std::function<void()>;

    // True while any box types; the active pet ignores taps meanwhile.
    static inline bool noTap = false;

    Game::rowIds id{};
    engine::Ref<engine::Label> label;
    bool TriggerOnEnable = false;
    float DelayTime = 0.5f;  // seconds per typing step
    engine::Ref<engine::SceneObject> Arrow;  // the continue mark, shown when a continue call is given
    std::string ExtraText;                   // after the interface text
    std::string PreviousText;                // before it
    engine::Ref<engine::SceneObject> raycastBlocker;
    engine::Ref<engine::RectTransform> boxRect;   // this object's when none
    engine::Ref<engine::RectTransform> textRect;  // the label's when none

    // Starts typing the current text; either call may be empty.
    void TriggerAnimation(Callback TextFinishedCall, Callback UserContinueCall);
    // Completes the text.
    void TextFinished();
    std::string TextToDraw() const;
    bool typing() const { return AnimationNum.running(); }

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Sequence Type();
    void PutWholeText();
    // Sizes the box to the text, places it by the chat's arrow and fits the label inside.
    void FitBox();
    float Pad() const;

    engine::SequenceHandle AnimationNum;
    bool ownsNoTap = false;  // this box's text set noTap and has not finished
    Callback TextFinishedCallBack;
    Callback UserContinueCallBack;
    float TextFinishedDelay = 0;
    engine::Vec2 originalSizeDelta{0, 0};
};
