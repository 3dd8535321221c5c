/*
 * Drives a care action from start to end for the tools built on it. Start locks the pet, readies
 * the tool and launches Routine, which moves the pointer object, lands strokes through the tool's
 * own methods and, once Finished holds, hides the tool and calls End to release the pet.
 */
#include "pets/CareTool.h"

#include "core/sound/SoundManager.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "rooms/DogHappyness.h"
#include "rooms/Doggo.h"
#include "rooms/PetMenu.h"

void CareTool::Start(Doggo& caller, EndCallback end) {
    caller.Locked = true;
    if (engine::SceneObject* pointer = PointerObject()) pointer->transform().SetLocalPosition(PointerStart);
    Prepare();
    object().SetActive(true);
    // A routine left running would move the same pointer and land strokes beside the new one.
    StopSequence(routine);
    // The routine outlives this call, so it gets a Ref and looks the pet up again before each use;
    // a pet that has gone is skipped.
    routine = StartSequence(Routine(caller.self<Doggo>(), std::move(end)));
}

engine::Sequence CareTool::Routine(engine::Ref<Doggo> caller, EndCallback end) {
    Begin();
    while (!Finished()) {
        engine::SceneObject* pointer = PointerObject();
        const bool held = pointer && engine::Input::GetMouseButton(0);
        if (held) {
            if (const engine::Camera* view = engine::Camera::main()) {
                pointer->transform().SetPosition(view->ScreenToWorldPoint(engine::Input::mousePosition()));
            }
        }
        // The test of held comes first because it also proves that pointer is not null.
        const bool inReach =
            held && engine::Vec2::Distance(ZoneCentre(), pointer->transform().position()) < StrokeReach;
        // A stroke at 10.0 s puts the next one after 10.8 s; a finger in reach at 10.4 s gets
        // BetweenStrokes instead.
        if (inReach && engine::Time::time() > nextStrokeTime) {
            nextStrokeTime = engine::Time::time() + StrokeInterval;
            if (Doggo* pet = caller.Get()) Stroke(*pet);
        } else if (inReach) {
            BetweenStrokes();
        }
        co_await engine::NextFixedStep();
    }
    object().SetActive(false);
    if (Doggo* pet = caller.Get()) End(*pet, end);
    routine.Reset();
}

void CareTool::End(Doggo& caller, const EndCallback& end) {
    // Unlocked before the callback runs, so the callback receives a pet that is already free.
    caller.Locked = false;
    if (end) end(caller);
    if (PetMenu* menu = caller.CatOptionCanvas.Get()) menu->SetGroupActive(eCatMenus::Interactable, true);
}

engine::Vec2 CareTool::ZoneCentre() const { return object().transform().position(); }

void CareTool::PlayStrokeSound(const std::vector<eSoundClips>& clips, float& quietUntil, float gap) {
    // An empty list must leave here, as there would be no index to draw below.
    if (clips.empty() || engine::Time::time() <= quietUntil) return;
    quietUntil = engine::Time::time() + gap;
    SoundManager::Play(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

void CareTool::AddHappyness(int least, int most) {
    if (DogHappyness* happyness = DogHappyness::instance.Get()) {
        // The upper bound of Range is exclusive, hence the one added: 8 and 11 roll 8, 9, 10 or
        // 11.
        happyness->AddHappyness(engine::Random::Range(least, most + 1));
    }
}
