/*
 * Turns trip events into tutorial messages. Awake indexes the scene's rows by moment and trip
 * count, and Start subscribes to placements, departures and returns, each of which ends in
 * ShowMessage for its moment. On a first run Start also opens the comic and the first step, or
 * waits for LanguageChosen to do so when the device's language is not supported. The current trip
 * count is read afresh for each message and not kept from event to event.
 */
#include "progression/TutorialPilfDogs.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/localisation/LanguageWizard.h"
#include "core/popups/PopUpManager.h"
#include "core/save/TutorialFlags.h"
#include "core/wallet/Inventory.h"
#include "engine/assets/FieldBinder.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Notifications.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "progression/ChatUI.h"
#include "rooms/BFDManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/Doggo.h"
#include "rooms/DoggoTimmer.h"
#include "rooms/GameHud.h"
#include "rooms/ItemNode.h"
#include "rooms/camera/CameraDrag.h"

void TutorialPilfDogs::Fields(engine::FieldBinder& f) {
    TutorialStep::Fields(f);
    f("rows", rows);
    f("LanguagePopUp", LanguagePopUp);
    f("ChatUIMainBox", ChatUIMainBox);
    f("comicParent", comicParent);
}

// Copies each row into the index that ShowMessage searches, so changing rows after this has no
// effect on what is shown.
void TutorialPilfDogs::Awake() {
    for (const TravelMessage& row : rows) {
        const auto moment = static_cast<std::size_t>(row.when);
        // The cast is to an unsigned type, so a negative moment becomes a huge number and is
        // dropped by the same test as one above 3.
        if (moment >= messages.size()) continue;
        messages[moment].try_emplace(row.step, row);
    }
}

void TutorialPilfDogs::Start() {
    CameraDrag::SetLocked(false);
    Listen(ItemNode::OnItemSpawned, [this](ItemNode* slot) { ItemPlaced(slot); });
    Listen(BFDManager::OnItemRepeated, [this](ItemNode* slot) { ItemPlaced(slot); });
    Listen(Doggo::onCatSent, [this] { CheckCatSent(); });
    Listen(DoggoTimmer::onCatBack, [this](int room) { CheckCatReturn(room); });
    // The listeners are connected above this return, so a finished tutorial skips only the
    // opening.
    if (TutorialFlags::IsFirstTutorialFinished()) return;

    const bool supported = LanguageWizard::IsSystemLanguageSupported();
    if (!supported && !LanguagePopUp) {
        engine::Log::Warning("TutorialPilfDogs: the device's language needs the language pop-up, and there is none");
    }
    // The pop-up and the main bubble get opposite states. With an unsupported language the opening
    // stops below, and LanguageChosen carries it on.
    engine::SetShown(LanguagePopUp, !supported);
    engine::SetShown(ChatUIMainBox, supported);
    if (!supported) return;
    CreateComic();
    StartStep();
}

void TutorialPilfDogs::LanguageChosen() {
    CreateComic();
    // The pop-up has to be hidden before StartStep, because CallMessage shows nothing while it is
    // active.
    engine::SetShown(LanguagePopUp, false);
    engine::SetShown(ChatUIMainBox, true);
    StartStep();
}

void TutorialPilfDogs::StartStep() {
    TutorialStep::StartStep();
    // StartStep can be called more than once; the flag limits this object to one event.
    if (!analyticSent && !TutorialFlags::IsFirstTutorialFinished()) {
        engine::Analytics::Event("START");
        analyticSent = true;
    }
    CallMessage();
}

void TutorialPilfDogs::CallMessage() {
    if (LanguagePopUpShown()) return;
    ShowMessage(onShowText::onCall);
}

void TutorialPilfDogs::CheckCatSent() {
    // The same trip count that finishes the tutorial on placement triggers the permission request
    // on departure. The message is shown whether or not the service exists.
    if (CatTravelController::TravelCount() == FinishingTrip) {
        if (auto* notifications = engine::Services::Get<engine::Notifications>()) {
            notifications->RequestPermission();
        } else {
            engine::Log::Warning("TutorialPilfDogs: no notification service; the player is not asked for alerts");
        }
    }
    ShowMessage(onShowText::catSent);
}

// The countdown also ends after every room load with the pet at home; "back" is only the pet
// coming home with its find.
void TutorialPilfDogs::CheckCatReturn(int /*value*/) {
    if (LanguagePopUpShown() || !CatTravelController::CatIsBack()) return;
    ShowMessage(onShowText::catBack);
}

// Settles what the placement brings before showing its message: count 1 brings up the HUD and sets
// the flags, count 4 adds 8 gems, and other counts go straight to the message.
void TutorialPilfDogs::ItemPlaced(ItemNode* /*slot*/) {
    const int trips = CatTravelController::TravelCount();
    if (trips == FinishingTrip) {
        if (GameHud* canvas = GameHud::instance.Get()) {
            canvas->EnableUpperGroup();
        } else {
            engine::Log::Warning("TutorialPilfDogs: no main canvas; the HUD stays as it is");
        }
        TutorialFlags::FinishAll();
    } else if (trips == GemTrip) {
        Inventory::AddGem(GemTripReward);
        FlyIcon(ParticleManager::eParticleTarget::gems);
    }
    ShowMessage(onShowText::objectplaced);
}

void TutorialPilfDogs::GiveCoins(int value) {
    Inventory::AddCoins(value);
    FlyIcon(ParticleManager::eParticleTarget::coins);
}

void TutorialPilfDogs::GiveGems(int value) {
    Inventory::AddGem(value);
    FlyIcon(ParticleManager::eParticleTarget::gems);
}

// Looks up one row by moment and trip count: catBack at count 2 searches messages[1] for key 2.
// The row then either opens its window or has its text typed in the bubble.
void TutorialPilfDogs::ShowMessage(onShowText moment) {
    step = CatTravelController::TravelCount();
    ChatUI* chat = ChatUI::instance.Get();
    const auto& byTrip = messages[static_cast<std::size_t>(moment)];
    const auto found = byTrip.find(step);
    if (found == byTrip.end()) {
        // With no row for this moment, a message left from an earlier one must not stay on screen.
        if (chat) chat->DisableChat(eGameChats::main);
        return;
    }
    const TravelMessage& row = found->second;
    // A window takes precedence: the row's text, arrow and dismiss setting are not read, and the
    // bubble is left as it was.
    if (row.windowToShow) {
        row.windowToShow->SetActive(true);
        return;
    }
    const auto& names = Game::Instance().rowNames;
    // The position of the name in rowNames serves as the row id, so a name found at index 5 is
    // passed on as rowIds value 5. The list's order therefore has to match the enum.
    const auto name = std::find(names.begin(), names.end(), row.rowID);
    if (name == names.end()) {
        engine::Log::Warning("TutorialPilfDogs: \"" + row.rowID + "\" names no interface text; no message is shown");
        return;
    }
    if (!chat) {
        engine::Log::Warning("TutorialPilfDogs: no chat in the scene; the message \"" + row.rowID + "\" is not shown");
        return;
    }
    ChatUI::Callback next;
    // A follow-up gets no follow-up of its own: CallMessage would find the same onCall row at the
    // same trip count and show it again after each tap.
    if (row.callMessageAfter && moment != onShowText::onCall) {
        // The callback holds a Ref and looks the tutorial up when it runs, so it does nothing if
        // the tutorial is no longer there.
        next = [tutorial = self<TutorialPilfDogs>()] {
            if (TutorialPilfDogs* live = tutorial.Get()) live->CallMessage();
        };
    }
    chat->TriggerChat(eGameChats::main, static_cast<Game::rowIds>(name - names.begin()), {}, std::move(next),
                      row.arrow);
    // This is a static setting of the chat, so it is written for each message; otherwise the value
    // from the previous row would still apply.
    ChatUI::dismissable = row.canDismiss;
}

void TutorialPilfDogs::CreateComic() {
    if (PopUpManager* popUps = PopUpManager::instance.Get()) {
        popUps->CreateResourcesMenu(ComicMenu, comicParent.Get());
    } else {
        engine::Log::Warning("TutorialPilfDogs: no pop-up manager; the comic does not open");
    }
}

// An unbound pop-up counts as not shown, so a scene without one does not hold back messages.
bool TutorialPilfDogs::LanguagePopUpShown() const { return LanguagePopUp && LanguagePopUp->activeSelf(); }

void TutorialPilfDogs::FlyIcon(ParticleManager::eParticleTarget target) {
    ParticleManager* particles = ParticleManager::instance.Get();
    if (!particles) return;  // the reward is paid; there is just no icon
    // The icon starts from this object's own position, and the target's enum value also picks its
    // sprite.
    particles->SpawnParticle(object().transform().position(), particles->ParticleSprite(static_cast<int>(target)),
                             target, {});
}
