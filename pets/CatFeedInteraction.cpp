/*
 * Supplies the food's part of a care action: Prepare refills the bites, each stroke takes one and
 * changes the picture, and Finished ends the action at none left.
 */
#include "pets/CatFeedInteraction.h"

#include "core/sound/SoundManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "rooms/Doggo.h"

void CatFeedInteraction::Fields(engine::FieldBinder& f) {
    f("FishObject", FishObject);
    f("Fishes", Fishes);
}

engine::SceneObject* CatFeedInteraction::PointerObject() const { return FishObject ? &FishObject->object() : nullptr; }

void CatFeedInteraction::Prepare() {
    // Refilled here because the last action leaves it at 0, which would end the next one at once.
    FoodValue = Bites;
    ShowFood();
}

void CatFeedInteraction::Begin() { SoundManager::Play(eSoundClips::MH_VOX_HMM); }

void CatFeedInteraction::Stroke(Doggo& pet) {
    AddHappyness(8, 11);
    pet.ReactToCare(eCatInteraction::Feed);
    // Lowered before ShowFood, so the picture matches what is left: 3 becomes 2 and Fishes[2] is
    // shown.
    --FoodValue;
    ShowFood();
    SoundManager::Play(eSoundClips::Chomp);
}

void CatFeedInteraction::ShowFood() {
    if (!FishObject) return;
    // Three bites use indexes 3 down to 0, so Fishes needs four pictures; a missing one keeps the
    // previous picture and the action goes on.
    if (FoodValue < 0 || FoodValue >= static_cast<int>(Fishes.size())) {
        engine::Log::Warning("CatFeedInteraction: there is no picture of the food with " + std::to_string(FoodValue) +
                             " bites left");
        return;
    }
    FishObject->sprite = Fishes[static_cast<std::size_t>(FoodValue)];
}
