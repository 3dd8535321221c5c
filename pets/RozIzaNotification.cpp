#include "pets/RozIzaNotification.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "pets/RozIzaManager.h"
#include "rooms/CareAction.h"
#include "rooms/Doggo.h"

void RozIzaNotification::OnPointerClick(engine::PointerEventData&) {
    if (CareAction::Running()) return;
    OnTap();
}

void RozIzaNotification::OnTap() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySound(Doggo::RandomBark(), 1);
    if (RozIzaManager* manager = RozIzaManager::instance.Get()) manager->FocusRozIza();
}

void RozIzaNotification::OpenGemStore() {
    if (RozIzaManager* manager = RozIzaManager::instance.Get()) manager->OpenRewardWindow();
    object().SetActive(false);
}
