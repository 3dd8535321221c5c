#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class UISlot;

// A strip slot's ad bell: a rewarded video calls the slot's pet home.
class AdBellUI : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void OnTap();
    void VideoRewardSuccess();

    engine::Ref<UISlot> slotParent;
};
