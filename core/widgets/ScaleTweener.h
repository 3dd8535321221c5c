#pragma once

#include "core/widgets/CurveTweener.h"
#include "engine/scene/Component.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"

// A window's open and close pulse: each curve's value is added to the base scale.
class ScaleTweener : public engine::Component {
public:
    CurveTweener tweener;     // the open curve
    CurveTweener closeTween;  // the close curve
    engine::Vec3 OriginalScale{1, 1, 1};
    bool ChangeOnIphoneX = false;
    bool RunOnEnable = false;

    void PlayTween();
    void CloseTween();

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetScale(float value);

    // Each curve drives the scale once it first plays, whichever plays first.
    engine::Connection openUpdates;
    engine::Connection closeUpdates;
};
