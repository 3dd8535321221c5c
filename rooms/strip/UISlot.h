#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/util/Event.h"

class BellUI;
class BFDKitty;
class CatSlot;
class ImageSwaper;
class RawImageScroller;

namespace engine {
class Animator;
class Image;
class Label;
class SpriteRenderer;
}  // namespace engine

// One slot of the HUD's trip strip, bound to its stored slot. At every trip the room's pet starts
// it plays its travel frames and, after the tutorial, now and then offers its bell for a video;
// every quarter second it redraws itself from its record. A slot whose pet is back with loot opens
// its gift on a tap.
class UISlot : public engine::Component {
public:
    using SlotEvent = engine::Event<UISlot&>;
    using CatSlotEvent = engine::Event<CatSlot&>;
    using CatSentEvent = engine::Event<>;

    static inline SlotEvent LockedTap;
    static inline SlotEvent NotReadyTap;
    static inline SlotEvent OnSlotReady;
    static inline SlotEvent SlotSendToSteal;
    // A slot opened: the room's pet comes home and its loot is collected.
    static inline CatSlotEvent SlotOpened;
    static inline CatSentEvent onCatBack;

    static constexpr const char* LastAdBellKey = "LastAdBell";
    static constexpr float kRefreshSeconds = 0.25f;
    static constexpr float kEnterSeconds = 0.5f;
    static constexpr float kTravelFrameSeconds = 0.3f;
    static constexpr float kScrollSpeed = 0.1f;
    // Of a roll 0 to 99, this and above offer the ad bell.
    static constexpr int kAdBellRoll = 51;

    void Fields(engine::FieldBinder& f) override;
    void FixedUpdate() override;
    void OnDisable() override;

    void InitSlotData(std::vector<std::shared_ptr<engine::Sprite>> sprites);
    // At every trip the room's pet starts.
    void CatSendToSteal();
    void UpdateSlotUI();
    void DrawLockedSlot();
    void DrawEmptySlot();
    void DrawNotReadySlot();
    void DrawReadySlot();

    // Controls bound in the scene.
    void TryOpenSocket();
    void BellCall();
    void TriggerBell();
    void BellCalledByAd();
    void ForceOpenSocket();

    int ID = 0;
    CatSlot* LinkedCatSlot = nullptr;
    engine::Ref<engine::Label> TimerLabel;
    engine::Ref<ImageSwaper> CatPreview;
    engine::Ref<RawImageScroller> BgScroll;
    engine::Ref<engine::Image> PortraitImage;
    engine::Ref<engine::SceneObject> Alert;
    engine::Ref<BFDKitty> catAnimation;
    engine::Ref<engine::Animator> UIAnimation;
    engine::Ref<BellUI> BellObject;
    engine::Ref<engine::SceneObject> ADBellUI;
    engine::Ref<engine::SpriteRenderer> boxSprite;
    std::shared_ptr<engine::Sprite> itemBox;
    std::shared_ptr<engine::Sprite> mementoBox;
    std::shared_ptr<engine::Sprite> goldBox;
    std::vector<std::shared_ptr<engine::Sprite>> scrollingSprites;

    bool isReady = false;
    float nextCatUIUpdate = 0;
    bool showCat = false;
    bool skinOn = false;
    bool locked = false;
    bool comingBack = false;
    float timeToReturn = -1;
    bool runningBFD = false;

private:
    engine::Sequence EnableReadySprites();
    engine::Sequence EndInOneFrame();
    engine::Sequence EndCatAnimation();
    void OfferBell();
    void SetBell(bool shown);
    void SetScroller(bool enabled);
    void SetPortrait(bool enabled);

};
