/*
 * Turns a tap on the bubble into a random bark plus a request for the reward window, and ignores
 * taps while CareAction::Running() holds.
 */
#include "pets/RozIzaNotification.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "rooms/CareAction.h"
#include "rooms/Doggo.h"

void RozIzaNotification::OnPointerClick(engine::PointerEventData&) {
    if (CareAction::Running()) return;
    OnTap();
}

void RozIzaNotification::OnTap() {
    SoundManager::Play(Doggo::RandomBark());
    OpenWhenFree();
}

void RozIzaNotification::OpenGemStore() {
    OpenNow();
    object().SetActive(false);
}
