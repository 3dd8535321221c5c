/*
 * Turns a tap on the dog into opening the reward window, a bark and the end of its bubble.
 */
#include "pets/RozIza.h"

#include "core/popups/PopUpManager.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "pets/RozIzaNotification.h"
#include "pets/RozIzaUI.h"
#include "rooms/CareAction.h"
#include "rooms/Doggo.h"

void RozIza::Fields(engine::FieldBinder& f) {
    f("RozIzaStore", RozIzaStore);
    f("RozIzaNotification", RozIzaNotification);
}

void RozIza::OnPointerClick(engine::PointerEventData&) {
    // Checked here only, so a direct call of OnTap works during a care action too.
    if (CareAction::Running()) return;
    OnTap();
}

void RozIza::OnTap() {
    if (PopUpManager* popUps = PopUpManager::instance.Get(); popUps && RozIzaStore) {
        popUps->CloseAllAndOpen(&RozIzaStore->object());
    }
    SoundManager::Play(Doggo::RandomBark());
    // Without this key RozIzaManager::CanNotify is false until the next reward sets it again.
    engine::Prefs().DeleteKey(RozIzaNotification::NotifiedKey);
    engine::SetShown(RozIzaNotification, false);
}
