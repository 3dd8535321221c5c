#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"
#include "texts/Game.h"

class BFD_Audio;
class BFDKitty;
class CatSlot;

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace engine

// The trip strip's gift reveal of an item: a box opens on the pet and shows the item it brought,
// or coins for an item the player has. The trip is counted and the item kept when the box opens;
// closing the screen shows the item at its spot.
class BFD_Item : public engine::Component {
public:
    using BFDItemEvent = engine::Event<int>;
    static inline BFDItemEvent BFDEnded;
    static inline BFDItemEvent BFDHalfCall;

    static constexpr float kNewItemPlaceX = 277;

    void Fields(engine::FieldBinder& f) override;

    // Opens the reveal of the slot's first find, a GenericItem.
    void TriggerBFD(CatSlot& slot);
    // Targets of the screen's animation and controls.
    void BFDHalf();
    void GiveGoldReward();
    void FinishOpening() { AnimationRunning = false; }
    void TriggerRoomBFDRoomLoad();
    void Disable();

    engine::Ref<engine::CanvasGroup> ShareButton;
    engine::Ref<engine::SceneObject> TapBlocker;
    engine::Ref<engine::Image> ItemPreview;
    engine::Ref<engine::SceneObject> BFDNode;
    engine::Ref<engine::Animator> anim;
    engine::Ref<BFDKitty> bfdKitty;
    engine::Ref<engine::Label> DescriptionLabel;
    engine::Ref<engine::Image> BoxCoverRenderer, BoxBodyRenderer, BoxCoverOnCat, BoxBodyOnCat;
    std::shared_ptr<engine::Sprite> BoxNormalItemCover, BoxNormalItemBody, BoxRepeatedItemCover, BoxRepeatedlItemBody;
    engine::Ref<engine::RectTransform> PlaceButton;
    engine::Ref<engine::SceneObject> placeTxt;
    engine::Ref<engine::SceneObject> coolTxt;
    engine::Ref<BFD_Audio> bfdAudio;
    std::vector<Game::rowIds> goldShareTxt{Game::rowIds::Share_Cat_1};

    bool AnimationRunning = false;
    int ItemStolenId = -1;
    int RoomToLoad = 0;
    bool Repeated = false;
    int RewardToGive = 0;

private:
    void EnableBFD(CatSlot& slot, int item);
    void MovePlaceButton(float x);
    void SetBox(const std::shared_ptr<engine::Sprite>& cover, const std::shared_ptr<engine::Sprite>& body);
};
