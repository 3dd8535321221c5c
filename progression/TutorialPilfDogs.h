#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/effects/ParticleManager.h"
#include "engine/scene/Ref.h"
#include "progression/TravelMessage.h"
#include "progression/TutorialStep.h"

class ItemNode;

namespace engine {
class SceneObject;
}

// The first-run tutorial, told along the pet's trips: at each moment of a trip (sent, back, its
// find placed, or a follow-up) it shows the scene's message for the current trip count in the main
// bubble, or opens a window instead. The first find placed finishes the tutorial and brings up the
// HUD; the find of the fourth trip comes with gems. It listens for the whole game, so messages of
// later trips still show once the tutorial is finished.
class TutorialPilfDogs : public TutorialStep {
public:
    // The placement at this trip count finishes the tutorial.
    static constexpr int FinishingTrip = 1;
    // The placement at this trip count gives GemTripReward gems.
    static constexpr int GemTrip = 4;
    static constexpr int GemTripReward = 8;
    static constexpr const char* ComicMenu = "Comic";

    std::vector<TravelMessage> rows;
    // The trip count the last moment read.
    int step = 0;
    engine::Ref<engine::SceneObject> LanguagePopUp;
    engine::Ref<engine::SceneObject> ChatUIMainBox;
    // Where the comic opens.
    engine::Ref<engine::SceneObject> comicParent;
    // "START" went out from this tutorial.
    bool analyticSent = false;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void Start() override;

    // The language pop-up's choice was made: the comic, the bubble and the first message follow.
    void LanguageChosen();
    // The step's start calls, "START" on a first run, then the follow-up message.
    void StartStep() override;
    // The follow-up moment; not while the language pop-up shows.
    void CallMessage();
    // The pet left on a trip; at the second departure the player is asked to allow notifications.
    void CheckCatSent();
    // A trip's countdown ended (the room is not read); not while the language pop-up shows, and
    // only with the pet back with its find.
    void CheckCatReturn(int value);
    // A find was placed, or paid as coins (the spot is not read).
    void ItemPlaced(ItemNode* slot);
    // Rewards a scene control can give, each with one icon flying to its counter.
    void GiveCoins(int value);
    void GiveGems(int value);

private:
    // The message of the moment for the current trip count; without one the main bubble hides.
    void ShowMessage(onShowText moment);
    void CreateComic();
    bool LanguagePopUpShown() const;
    void FlyIcon(ParticleManager::eParticleTarget target);

    // By moment, then trip count; the first row for a pair wins.
    std::array<std::map<int, TravelMessage>, 4> messages;
};
