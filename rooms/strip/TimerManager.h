#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class CatSlot;
class UISlot;

// The HUD's trip strip: binds its slots to their records before the first frame and locks them
// once one opened, until a gift reveal has played.
class TimerManager : public engine::Component {
public:
    static inline engine::Ref<TimerManager> instance;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void Start() override;

    void CheckSlotNo(CatSlot* slot);
    void SetTimersLocked(bool isLocked);
    void DisableSlotsOnUI();
    void EnableSlotsOnUI();

    std::vector<engine::Ref<UISlot>> timerSlots;
    std::vector<std::shared_ptr<engine::Sprite>> ScrollingSprites;
    bool MenuOpen = false;
};
