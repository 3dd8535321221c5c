/*
 * Hands the background pictures to the strip's slots at Start, then listens for UISlot::SlotOpened
 * and sets the locked flag on them when one opens. Null entries in timerSlots are skipped
 * throughout.
 */
#include "rooms/strip/TimerManager.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "rooms/strip/CatSlot.h"
#include "rooms/strip/UISlot.h"

void TimerManager::Fields(engine::FieldBinder& f) {
    f("timerSlots", timerSlots);
    f("ScrollingSprites", ScrollingSprites);
}

void TimerManager::Awake() { instance = self<TimerManager>(); }

void TimerManager::Start() {
    // An opened slot locks the strip until its gift reveal has played.
    Listen(UISlot::SlotOpened, [this](CatSlot& slot) {
        CheckSlotNo(&slot);
        SetTimersLocked(true);
    });
    // InitSlotData reads CatSlotsActions::Instance once and does not retry, so this has to run
    // after that component's Awake.
    for (const auto& slot : timerSlots)
        if (slot) slot->InitSlotData(ScrollingSprites);
    CheckSlotNo(nullptr);
}

void TimerManager::CheckSlotNo(CatSlot*) {
    for (const auto& slot : timerSlots)
        if (slot && slot->isReady) break;
}

// The flag stops TryOpenSocket and BellCall; a locked slot still redraws itself.
void TimerManager::SetTimersLocked(bool isLocked) {
    for (const auto& slot : timerSlots)
        if (slot) slot->locked = isLocked;
}

void TimerManager::DisableSlotsOnUI() {
    for (const auto& slot : timerSlots)
        if (slot) slot->object().SetActive(false);
}

void TimerManager::EnableSlotsOnUI() {
    for (const auto& slot : timerSlots)
        if (slot) slot->object().SetActive(true);
}
