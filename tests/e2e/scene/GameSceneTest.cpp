/*
 * Drives the running game scene with taps, keys, finger drags and a script, and checks what the
 * player would then see. The fixture has already brought the program into room 0 with the pet at
 * home, so the tests start from that state and share nothing but the two helpers below. The usual
 * path is to inject input, step at least one frame so the scene handles it, and then read windows,
 * camera, labels or the store. Longer steps give closing windows, flying icons and animations time
 * to finish. Many tests end by reading the log, so a flow that works but warns still fails.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "core/effects/CurvedAnimation.h"
#include "core/effects/FlashEffect.h"
#include "core/effects/GameEmmiterController.h"
#include "core/effects/ParticleManager.h"
#include "core/popups/GenericConfirmation.h"
#include "core/popups/PopUpManager.h"
#include "core/sound/SoundClip.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/AnimatedButton.h"
#include "core/wallet/Inventory.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "progression/RoomSelectorUI.h"
#include "progression/TutorialCheck.h"
#include "rooms/BFDManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/DogHappyness.h"
#include "rooms/Doggo.h"
#include "rooms/DoggoTimmer.h"
#include "rooms/DressUnicorn.h"
#include "rooms/camera/CameraDrag.h"
#include "rooms/camera/CameraFocus.h"
#include "rooms/status/DogCard.h"
#include "rooms/status/DoggoUI.h"
#include "pets/CatInfoWindow.h"
#include "shell/CanvasManager.h"
#include "shell/GameInitializer.h"

#include "app/Script.h"

namespace {

// EXPECT rather than ASSERT keeps the loop going, so one run reports every line at Warning level
// or above with its own text. The comparison relies on the milder levels coming before Warning in
// the enum.
void ExpectNoWarnings(const engine::LogCapture& log) {
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

// The enum value is used directly as an index, so the scene's emitter list has to keep the order
// of eEmitterType. Neither the instance nor the slot is checked here; the start test covers both.
int DustParticles() {
    const auto& emitters = GameEmmiterController::instance->emitters;
    return emitters[static_cast<std::size_t>(eEmitterType::TapDust)]->particleCount();
}

// The services are reached through their static instances, and a missing one would otherwise show
// only as a crash in whichever test touches it first. The links between them are compared by
// address, because a filled reference can still point at the wrong object.
TEST_F(GameSceneTest, StartsCleanWithEverySceneServiceInPlace) {
    // Three idle seconds on top of the fixture's two give late starters time to write a warning
    // before the log is read.
    h.StepSeconds(3);
    ExpectNoWarnings(h.log());

    // Instances that are only tested for presence use EXPECT, so several missing ones show up in
    // one run. Those dereferenced further down use ASSERT, since going on with a null one would
    // crash the test program.
    EXPECT_TRUE(GameInitializer::instance);
    EXPECT_TRUE(SoundManager::instance);
    EXPECT_TRUE(TutorialCheck::instance);
    EXPECT_TRUE(GenericConfirmation::instance);
    EXPECT_TRUE(BFDManager::instance);
    EXPECT_TRUE(DogHappyness::instance);
    ASSERT_TRUE(Doggo::instance);
    ASSERT_TRUE(DoggoTimmer::instance);
    ASSERT_TRUE(CanvasManager::instance);
    ASSERT_TRUE(PopUpManager::instance);
    ASSERT_TRUE(ParticleManager::instance);
    ASSERT_TRUE(GameEmmiterController::instance);
    ASSERT_TRUE(FlashEffect::instance);

    const CanvasManager& canvas = *CanvasManager::instance;
    ASSERT_TRUE(canvas.cameraDragger);
    ASSERT_TRUE(canvas.focus);
    EXPECT_TRUE(canvas.confirmation);
    EXPECT_TRUE(canvas.Transition);
    EXPECT_TRUE(canvas.CatLog);
    EXPECT_TRUE(canvas.catInfo);
    // The focus moves the object it sits on: the room camera.
    EXPECT_EQ(canvas.focus->object().GetComponent<engine::Camera>(), &RoomCamera());
    // The drag tests measure RoomCamera(), so the dragger has to move that same camera for their
    // results to mean anything.
    EXPECT_EQ(canvas.cameraDragger->mCamera.Get(), &RoomCamera());

    const PopUpManager& popUps = *PopUpManager::instance;
    EXPECT_EQ(popUps.unicorn.Get(), &Doggo::instance->object());
    // The bubble is the parent of the pet's item renderer, so moving the renderer in the prefab's
    // hierarchy breaks this link.
    EXPECT_EQ(popUps.itemBack.Get(), Doggo::instance->itemRenderer->object().parent());
    ASSERT_TRUE(popUps.roomUI);
    EXPECT_TRUE(popUps.roomUI->GetComponent<RoomSelectorUI>());

    // The countdown stands in the HUD and follows the room's pet.
    EXPECT_EQ(DoggoTimmer::instance->object().parent(), &canvas.UpperGroup->object());
    EXPECT_TRUE(DoggoTimmer::instance->counter);

    const auto& emitters = GameEmmiterController::instance->emitters;
    // The size is checked exactly and then each slot, because a list of the right length can still
    // hold an empty reference. An emitter type added to the scene needs this number raised.
    ASSERT_EQ(emitters.size(), 6u);
    for (const auto& emitter : emitters) EXPECT_TRUE(emitter);

    const ParticleManager& icons = *ParticleManager::instance;
    ASSERT_EQ(icons.ParticleTargets.size(), 4u);
    for (const auto& target : icons.ParticleTargets) EXPECT_TRUE(target);
    ASSERT_EQ(icons.ParticleSprites.size(), 3u);
    for (const auto& sprite : icons.ParticleSprites) EXPECT_TRUE(sprite);
    EXPECT_TRUE(icons.CurrencyTemplate);

    // The flash is off until a picture is taken.
    ASSERT_TRUE(FlashEffect::instance->spriteIMG);
    EXPECT_FALSE(FlashEffect::instance->spriteIMG->enabled());
}

// The camera moves against the finger: a drag of 100 pixels to the right takes it 100 * perPixel
// to the left, which makes the room appear to follow. At 0.01 world units per pixel, that would be
// one unit.
TEST_F(GameSceneTest, DraggingAnEmptyPartOfTheRoomPansTheCameraUnderTheFinger) {
    const engine::Vec2 start = CameraAt();
    const float perPixel = CanvasManager::instance->cameraDragger->pixelDistance();
    // Left of the pet's house, below the HUD.
    const engine::Vec2 from = OnScreen({-2.2f, -1.5f});
    Press(from);
    h.Step();
    // Targets are counted from the starting point, giving offsets of 10, 20 and so on up to 100
    // pixels, so no rounding builds up. The step after each move lets the dragger handle it in a
    // frame of its own.
    for (int i = 1; i <= 10; ++i) {
        MoveTo(from + engine::Vec2{10.0f * i, 0});
        h.Step();
    }
    // Read while the finger is still down, because the camera may coast after the release and
    // would then no longer match the finger exactly.
    EXPECT_NEAR(CameraAt().x, start.x - 100 * perPixel, 1e-3f) << "the room follows the finger one to one";
    EXPECT_FLOAT_EQ(CameraAt().y, start.y);
    Release(from + engine::Vec2{100, 0});
    // The second after the release leaves time for a mistaken tap to send the pet before PetSent()
    // is read.
    h.StepSeconds(1);
    EXPECT_FALSE(PetSent()) << "the pet was not tapped";
    ExpectNoWarnings(h.log());
}

// Covers the script's own way to the pointer. The text has two commands, a drag of 100 pixels to
// the right and a single frame, and the run must report success before the camera is looked at.
TEST_F(GameSceneTest, AScriptDragsTheRoomAsAFingerWould) {
    const engine::Vec2 start = CameraAt();
    const float perPixel = CanvasManager::instance->cameraDragger->pixelDistance();
    const engine::Vec2 from = OnScreen({-2.2f, -1.5f});
    const std::string line = "drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " +
                             std::to_string(from.x + 100) + " " + std::to_string(from.y) + "\nframes 1\n";
    ASSERT_EQ(h.Run(app::Script::Parse(line, "drag.txt")), app::kExitSuccess);
    // Only a lower limit on the distance is possible here, as the finger is already up. The limit
    // of 90 of the 100 pixels leaves some slack, and coasting further still passes.
    EXPECT_LT(CameraAt().x, start.x - 90 * perPixel) << "the room went with the finger, and may coast on";
    EXPECT_FLOAT_EQ(CameraAt().y, start.y);
    EXPECT_FALSE(PetSent());
}

// The order of the cases matters. A tap on the pet sets the room's trip flag, which stays set, so
// the empty room has to come first for its PetSent() check to hold.
TEST_F(GameSceneTest, ATapReachesThePetAndOnlyTheRoomAroundItPuffsDust) {
    struct Case {
        const char* what;
        bool onPet;
        bool sends;
        bool dust;
    };
    for (const Case& c : {Case{"the empty room", false, false, true}, Case{"the pet", true, true, false}}) {
        SCOPED_TRACE(c.what);
        h.StepSeconds(2);  // the last puff is gone
        ASSERT_EQ(DustParticles(), 0);
        if (c.onPet) {
            ASSERT_TRUE(h.Tap("Doggo"));
        } else {
            // Press and release fall on the same point with no frame between them, so the pointer
            // has no movement that could count as a drag.
            const engine::Vec2 at = OnScreen({2.2f, -1.5f});
            Press(at);
            Release(at);
        }
        h.Step();
        EXPECT_EQ(PetSent(), c.sends);
        EXPECT_EQ(DustParticles() > 0, c.dust);
    }
    ExpectNoWarnings(h.log());
}

// The first press opens the dialog within a frame; the second needs 0.3 seconds, as the dialog is
// still active while it closes. The last check makes sure that backing out of the dialog does not
// count as agreeing to quit.
TEST_F(GameSceneTest, EscapeOpensAndClosesTheQuitDialog) {
    engine::SceneObject* quit = Find("MainCanvas/ExitPopUp");
    ASSERT_TRUE(h.Key("escape"));
    h.Step();
    EXPECT_TRUE(quit->activeSelf());
    ASSERT_TRUE(h.Key("escape"));
    h.StepSeconds(0.3);
    EXPECT_FALSE(quit->activeSelf());
    EXPECT_FALSE(h.world().quitRequested());
}

// The windows are opened one after another in the same scene, so each case also depends on the one
// before having closed fully. A window or back raycaster left active would fail here or block the
// next button's tap.
TEST_F(GameSceneTest, EachHudButtonOpensItsWindowAndTheBackKeyClosesIt) {
    struct Case {
        const char* button;
        const char* window;
    };
    for (const Case& c : {Case{"RoomsButton", "MainCanvas/RoomSelector"}, Case{"AlbumButton", "MainCanvas/CatLog"},
                          Case{"ItemsButton", "MainCanvas/ItemsLog"}, Case{"StoreButton", "MainCanvas/Store"}}) {
        SCOPED_TRACE(c.button);
        engine::SceneObject* window = Find(c.window);
        ASSERT_FALSE(window->activeSelf());
        ASSERT_TRUE(h.Tap(c.button));
        h.Step();
        EXPECT_TRUE(window->activeSelf());
        EXPECT_TRUE(PopUpManager::instance->backRaycaster->raycastTarget) << "taps behind it are caught";
        ASSERT_TRUE(h.Key("escape"));
        h.StepSeconds(0.3);
        EXPECT_FALSE(window->activeSelf());
        EXPECT_FALSE(PopUpManager::instance->backRaycaster->raycastTarget);
        // With no window open, the same key brings up the quit dialog. One press must therefore
        // not close the window and then go on to open the dialog.
        EXPECT_FALSE(Find("MainCanvas/ExitPopUp")->activeSelf()) << "the press closed the window only";
    }
    ExpectNoWarnings(h.log());
}

// Every interface button clicks as a player expects: it presses, sounds and then does its work.
TEST_F(GameSceneTest, EveryInterfaceButtonPressesAndSoundsAndTheCurrencyGroupOpensTheStore) {
    // Passing true takes in inactive objects too, so buttons inside closed windows are checked
    // without opening them. The RectTransform test leaves out buttons that are not part of the
    // interface.
    std::vector<engine::Button*> buttons;
    for (const auto& root : h.world().scenes().ActiveScene()->roots()) {
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
            if (button->object().GetComponent<engine::RectTransform>()) buttons.push_back(button);
        }
    }
    // Guards against an empty pass: if the search found few or no buttons, the loop below would
    // succeed without having checked much.
    ASSERT_GT(buttons.size(), 40u);
    for (engine::Button* button : buttons) {
        const engine::SceneObject& object = button->object();
        if (object.name() == "PetNameTag") continue;  // a world tag, drawn at a hundredth of its size
        SCOPED_TRACE(object.name());
        EXPECT_NE(dynamic_cast<AnimatedButton*>(button), nullptr);
        const auto* animator = object.GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->controller(), nullptr);
        const auto& parameters = animator->controller()->parameters;
        EXPECT_TRUE(std::any_of(parameters.begin(), parameters.end(), [](const auto& p) { return p.name == "Pressed"; }))
            << "a press to play";
        EXPECT_NE(object.GetComponent<SoundClip>(), nullptr) << "a click sound";
    }

    engine::SceneObject* store = Find("MainCanvas/Store");
    auto* currency = Find("MainCanvas/CurrencyGroup")->GetComponent<AnimatedButton>();
    ASSERT_NE(currency, nullptr);
    // A tap on either counter is a tap on the group.
    engine::SceneObject* coins = Find("MainCanvas/CurrencyGroup/Coins");
    // The refused tap comes first, while the store is closed. After the accepted tap the store
    // would be open anyway, and the check would prove nothing.
    currency->interactable = false;  // as while the pet is away
    ASSERT_TRUE(engine::EventSystem::Tap(*coins));
    h.Step();
    EXPECT_FALSE(store->activeSelf());
    currency->interactable = true;
    ASSERT_TRUE(engine::EventSystem::Tap(*coins));
    h.Step();
    EXPECT_TRUE(store->activeSelf());
    EXPECT_EQ(currency->object().GetComponent<engine::Animator>()->CurrentStateName(), "Pressed");
    int clicks = 0;
    // Each comparison adds 0 or 1. The journal is not cleared between the two taps, so a total of
    // 1 also shows that the refused tap made no click.
    for (const auto& entry : h.audio().journal()) clicks += entry.clip == "TAP_POP_RR1_POST";
    EXPECT_EQ(clicks, 1);
    h.StepSeconds(0.5);
    EXPECT_EQ(currency->object().GetComponent<engine::Animator>()->CurrentStateName(), "Normal");
    // The group's own scale is compared exactly because the press must not touch it, while the
    // counter's scale is animated and gets a small tolerance.
    EXPECT_EQ(currency->object().transform().localScale(), (engine::Vec2{1, 1})) << "only the counters pulse";
    EXPECT_NEAR(coins->transform().localScale().x, 1, 0.01f) << "the press ends at their size";
    ExpectNoWarnings(h.log());
}

// Of five icons, the first four to arrive call the interval callback and the last calls the end
// callback in its place. That gives five calls, not six, so a payment split over the icons has to
// put its last share in the end callback.
TEST_F(GameSceneTest, ABunchOfRewardIconsFliesToTheCoinCounterAndPaysOnArrival) {
    ParticleManager& icons = *ParticleManager::instance;
    engine::SceneObject* counter = Find("MainCanvas/CurrencyGroup/Coins/Icon");
    std::vector<std::string> paid;
    icons.SpawnBunch(
        5, engine::Vec2{270, 300}, icons.ParticleSprite(0), ParticleManager::eParticleTarget::coins, 0.1f,
        [&] { paid.push_back("end"); }, [&] { paid.push_back("interval"); });
    // At this moment all five icons must be active at once, so the wait has to be long enough for
    // the last to start and short enough for the first not to have landed.
    h.StepSeconds(0.4);
    const auto flying = Find("MainCanvas/RewardIcons")->GetComponentsInChildren<CurvedAnimation>(false);
    ASSERT_EQ(flying.size(), 5u);
    for (CurvedAnimation* icon : flying) EXPECT_EQ(icon->mRenderer()->sprite, icons.ParticleSprites[0]);
    EXPECT_GT(flying[0]->object().transform().position().y, 300) << "the first is on its way up to the counter";
    h.StepSeconds(1.5);
    EXPECT_EQ(paid, (std::vector<std::string>{"interval", "interval", "interval", "interval", "end"}));
    // Landed icons are inactive, so this search has to include inactive objects, unlike the one
    // made in flight.
    const auto landed = Find("MainCanvas/RewardIcons")->GetComponentsInChildren<CurvedAnimation>(true);
    ASSERT_FALSE(landed.empty());
    for (CurvedAnimation* icon : landed) {
        EXPECT_FALSE(icon->object().activeSelf()) << "back in the pool";
        // The last point drawn lies a little short of the counter.
        const engine::Vec2 last = icon->object().transform().position();
        // The allowed gap scales with the flight. An icon that stopped 40 units from the counter
        // passes only if it is more than 200 units from where it started.
        EXPECT_LT(engine::Vec2::Distance(last, counter->transform().position()) * 5,
                  engine::Vec2::Distance(last, engine::Vec2{270, 300}));
    }
    ExpectNoWarnings(h.log());
}

// The two sides of the trade settle at different times: the gem goes on confirming, the coins
// arrive with the icons. From 1,250 coins, one gem adds 125 and leaves 1,375.
TEST_F(GameSceneTest, TheHudCountersShowTheWalletAndTheStoreTradesAGemForFlyingCoins) {
    const engine::Label& coins = *Find("MainCanvas/CurrencyGroup/Coins/Amount")->GetComponent<engine::Label>();
    const engine::Label& gems = *Find("MainCanvas/CurrencyGroup/Gems/Amount")->GetComponent<engine::Label>();
    EXPECT_EQ(coins.text(), "0");
    Inventory::AddCoins(1250);
    Inventory::AddGem(1);
    // No frame is stepped after the wallet changes, so the labels have to follow it directly and
    // not wait for an update.
    EXPECT_EQ(coins.text(), "1,250");
    EXPECT_EQ(gems.text(), "1");

    ASSERT_TRUE(h.Tap("StoreButton"));
    h.StepSeconds(0.3);
    ASSERT_TRUE(h.Tap("GemsToCoins"));
    h.Step();
    ASSERT_TRUE(Find("MainCanvas/Confirmation/Dialog")->activeSelf());
    ASSERT_TRUE(h.Tap("Yes"));
    h.Step();
    EXPECT_EQ(gems.text(), "0");
    EXPECT_EQ(coins.text(), "1,250") << "the coins are still on their way";
    h.StepSeconds(3);
    EXPECT_EQ(coins.text(), "1,375");
    // The label could be right while the saved amount is not, so the store's plain number is
    // checked as well.
    EXPECT_EQ(h.store().GetInt("gold"), 1375);
    ExpectNoWarnings(h.log());
}

TEST_F(GameSceneTest, ATripFromSendToRevealPaysCoinsFromThePetAndEndsWithThePetHome) {
    // The countdown panel, with its bell, stands while the pet is out.
    const engine::SceneObject& panel = DoggoTimmer::instance->timerUI->object();
    EXPECT_FALSE(panel.activeInHierarchy());
    ASSERT_TRUE(h.Tap("Doggo"));
    h.Step();
    ASSERT_TRUE(PetSent());
    EXPECT_TRUE(panel.activeInHierarchy());
    EXPECT_NE(DoggoTimmer::instance->counter->text(), "");
    // Moves the clock on by 86,400 seconds, a full day, so that the trip is over without stepping
    // through its frames.
    h.Advance(24 * 3600);
    // Collect taps wait a few seconds after the send while the player is new to trips.
    h.StepSeconds(7);
    ASSERT_TRUE(CatTravelController::CatIsBack());
    ASSERT_TRUE(h.Tap("Doggo"));
    h.Step();
    ASSERT_TRUE(BFDManager::instance->Revealing());
    // The first coin icon seen, and where the pet's coin point was on the screen then.
    std::optional<engine::Vec2> firstCoin, coinPoint;
    // Runs for at most 1,200 frames, and ends earlier once the reveal is over and a coin has been
    // seen. The limit turns a reveal that never ends into a failed check below instead of a hang.
    for (int frame = 0; frame < 60 * 20 && (BFDManager::instance->Revealing() || !firstCoin); ++frame) {
        h.Step();
        const auto flying = Find("MainCanvas/RewardIcons")->GetComponentsInChildren<CurvedAnimation>(false);
        if (firstCoin || flying.empty()) continue;
        // Both points are taken in the same frame, since the pet's place on the screen can change
        // during the reveal. By then the icon may have flown a little, hence the 50 pixels allowed
        // below.
        firstCoin = flying[0]->object().transform().position();
        coinPoint = OnScreen(Doggo::instance->coinPosition->transform().position());
    }
    ASSERT_FALSE(BFDManager::instance->Revealing());
    ASSERT_TRUE(firstCoin);
    EXPECT_LT(engine::Vec2::Distance(*firstCoin, *coinPoint), 50) << "the coins leave from above the pet";
    h.StepSeconds(2);  // the last coins land

    EXPECT_EQ(CatTravelController::TravelCount(), 1);
    // Back means waiting to be collected, so the answer must turn false again once the reveal has
    // paid out.
    EXPECT_FALSE(CatTravelController::CatIsBack());
    EXPECT_GT(Inventory::GetCoinCount(), 0);
    engine::Animator& transitions = *Doggo::instance->dogTransitions;
    EXPECT_EQ(transitions.CurrentStateName(), "Home");
    // The figure goes by the pet's name.
    EXPECT_EQ(Doggo::instance->dressOBJ->object().transform().localScale(), (engine::Vec2{0.01f, 0.01f}));
    EXPECT_FLOAT_EQ(CanvasManager::instance->UpperGroup->alpha, 1) << "the HUD is back";
    EXPECT_FALSE(panel.activeInHierarchy()) << "no count and no bell for a pet at home";
    ExpectNoWarnings(h.log());
}

// The new pet's card shows the pet as large as its profile does: a dot there is no pet to meet.
TEST_F(GameSceneTest, TheNewPetsCardShowsItsPetAsLargeAsTheProfile) {
    DogCard& card = *Find("MainCanvas/NewPetReveal/DogCard")->GetComponent<DogCard>();
    card.object().SetActive(true);
    // Card and profile are given the same index, 0, so both show the same pet and their sizes can
    // be compared.
    card.OpenCard(0);
    CanvasManager::instance->EnableCatInfo(0);
    h.StepSeconds(1);  // both windows opened out to their full size
    const CatInfoWindow& profile = *Find("MainCanvas/CatInfo")->GetComponent<CatInfoWindow>();
    // The order of the conditions matters: each pointer is tested before the next one is read
    // through it.
    ASSERT_TRUE(card.uiDOG && card.uiDOG->dressOBJ && profile.dogUI && profile.dogUI->dressOBJ);
    // lossyScale includes the scales of all parents, so it compares the sizes as drawn. Local
    // scales could be equal while the two windows scale their contents differently.
    const engine::Vec2 onCard = card.uiDOG->dressOBJ->object().transform().lossyScale();
    const engine::Vec2 inProfile = profile.dogUI->dressOBJ->object().transform().lossyScale();
    EXPECT_NEAR(onCard.x, inProfile.x, 1e-4f);
    EXPECT_NEAR(onCard.y, inProfile.y, 1e-4f);
}

}  // namespace
