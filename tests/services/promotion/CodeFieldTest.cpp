/*
 * Checks what confirming a word in the code field does: a secret word pays a gem, a developer code
 * runs its action, and other words go to the server as a claim. Confirm types a text and presses
 * the button; a claim then waits in the fake web service until the test calls Answer, which
 * delivers the reply through OrvoNetActions to the field. Results are read from the wallet, the
 * field's text, the sound journal, analytics and the log, which must not contain the codes. The
 * services have to be installed before the components are created, and the fixture does both in
 * its constructor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/popups/PopUpManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "core/widgets/Shaker.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/platform/FakeWebRequests.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Services.h"
#include "progression/RoomSelectorUI.h"
#include "rooms/CatTravelController.h"
#include "rooms/ItemManager.h"
#include "rooms/RoomController.h"
#include "services/promotion/OrvoNetActions.h"
#include "services/promotion/OrvoNetInputField.h"
#include "support/Harness.h"
#include "support/PromoServer.h"

namespace {

class CodeFieldTest : public ::testing::Test {
protected:
    CodeFieldTest() {
        engine::Services::Install<engine::WebRequests>(web);
        engine::Services::Install<engine::Device>(std::make_shared<engine::Device>(engine::AppStore::None));
        engine::SceneObject* sound = h.Create("SoundManager");
        auto* sounds = sound->AddComponent<SoundManager>();
        sounds->IntroSource = engine::RefTo(h.Create("Intro", sound)->AddComponent<engine::AudioSource>());
        sounds->MusicSource = engine::RefTo(h.Create("Music", sound)->AddComponent<engine::AudioSource>());
        // Clips are looked up by their enum value, so the list gets its full length, although just
        // the four sounds that these tests touch are filled.
        sounds->Clips.resize(kSoundClipCount);
        for (eSoundClips clip : {eSoundClips::BFD_regalo_abierto, eSoundClips::MH_VOX_AWW_1, eSoundClips::MH_VOX_AWW_2,
                                 eSoundClips::Coin_1}) {
            sounds->Clips[static_cast<std::size_t>(clip)] =
                std::make_shared<engine::AudioClip>(std::string(SoundClipName(clip)), std::vector<float>(200, 0.1f));
        }

        engine::SceneObject* popUpObject = h.Create("PopUps");
        popUps = popUpObject->AddComponent<PopUpManager>();
        engine::SceneObject* selector = h.Create("RoomSelector");
        // Starts hidden, so that a test can tell whether a paid gem opened it.
        selector->SetActive(false);
        rooms = selector->AddComponent<RoomSelectorUI>();
        for (int gem = 0; gem < 2; ++gem) {
            engine::SceneObject* badge = h.Create("Gem", selector);
            rooms->gemCounBG.push_back(badge->ref());
            engine::SceneObject* lit = h.Create("Lit", badge);
            // Unlit at the start; a badge counts as lit once this child is active.
            lit->SetActive(false);
            rooms->gemCountFG.push_back(lit->ref());
        }
        popUps->roomUI = selector->ref();

        h.Create("NetActions")->AddComponent<OrvoNetActions>();
        field = Field();
        h.Step();  // the sound service starts
    }
    OrvoNetInputField* Field() {
        engine::SceneObject* object = h.Create("CodeField");
        // The object is switched on last, so the field goes live with its shaker and its words
        // already in place.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::InputField>();
        auto* code = object->AddComponent<OrvoNetInputField>();
        code->Shake = engine::RefTo(object->AddComponent<Shaker>());
        // Moonpetal belongs to room 1 as gem 1 and requires items 4 and 7. Nowhere names room 7
        // and gem 0, which do not exist, to show that such an entry is dropped.
        code->secretKeys = {{"Moonpetal", 1, 1, {4, 7}, "A gem for the garden!"}, {"Nowhere", 7, 0, {}, "never"}};
        object->SetActive(true);
        return code;
    }
    // Runs the confirm at once, but a server reply still needs Answer.
    void Confirm(OrvoNetInputField* on, const std::string& text) {
        on->inputField()->SetText(text);
        on->CallPromoCode();
    }
    // Without an argument it reads the fixture's own field.
    std::string Shown(OrvoNetInputField* on = nullptr) { return (on ? on : field)->inputField()->text(); }
    // The form's "reward" of each claim so far.
    std::vector<std::string> Claimed() {
        std::vector<std::string> slugs;
        // The reward is taken by its position as the second form entry, so reordering the form
        // breaks this helper.
        for (const auto& request : web->Requests()) slugs.push_back(request.form.at(1).second);
        return slugs;
    }
    // Claims are numbered from 0 in the order they were sent. Respond only prepares the reply;
    // Poll hands it over.
    void Answer(std::size_t claim, long status, const std::string& body) {
        web->Respond(claim, status, body);
        web->Poll();
    }
    // Counts from the start of the test, so a check on a single action has to subtract the count
    // taken before it.
    int Played(const std::string& clip) {
        int count = 0;
        for (const auto& entry : h.audio().journal()) count += entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play && entry.clip == clip;
        return count;
    }

    test::Harness h;
    std::shared_ptr<engine::FakeWebRequests> web = std::make_shared<engine::FakeWebRequests>();
    PopUpManager* popUps = nullptr;
    RoomSelectorUI* rooms = nullptr;
    OrvoNetInputField* field = nullptr;
};

TEST_F(CodeFieldTest, ASecretWordPaysItsGemOnceWhenTheRoomAndItsItemsAreOwned) {
    // The conditions are met one after another: first no room, then the room with item 4 alone,
    // then item 7 as well. A refused word is not used up, since the same word pays afterwards.
    Confirm(field, "MOONPETAL");
    EXPECT_EQ(Inventory::GetGemCount(), 0) << "room 1 is not owned";
    RoomController::UnlockRoom(1);
    ItemManager::UnlockItem(4, 1);
    Confirm(field, "moonPetal");
    EXPECT_EQ(Inventory::GetGemCount(), 0) << "item 7 is not owned";
    ItemManager::UnlockItem(7, 1);

    // Upper and lower case do not matter for a secret word.
    Confirm(field, "mOoNpEtAl");
    EXPECT_EQ(Inventory::GetGemCount(), 1);
    // This saved mark is what separates the first payment from the repeat below.
    EXPECT_EQ(h.store().GetInt("SecretGems_R1_S1"), 1);
    EXPECT_EQ(Shown(), "A gem for the garden!");
    EXPECT_TRUE(rooms->object().activeSelf());
    EXPECT_TRUE(rooms->gemCountFG[1]->activeSelf());
    EXPECT_FALSE(rooms->gemCountFG[0]->activeSelf());
    EXPECT_EQ(Played("Coin_1"), 1);

    Confirm(field, "Moonpetal");
    EXPECT_EQ(Inventory::GetGemCount(), 1);
    EXPECT_EQ(Shown(), "Moonpetal") << "no visible reaction";
    EXPECT_TRUE(web->Requests().empty()) << "a secret word never reaches the server";
    EXPECT_EQ(h.analytics().back().name, "Secret:_R1_S1");
    // The first letter is left out of the search, so both Moonpetal and moonpetal would be caught.
    EXPECT_FALSE(h.log().ContainsPart("oonpetal")) << "the word is a code: never logged";

    // Secret words are compared with their spaces, so this one misses; the claim's slug has the
    // space removed and reads moonpetal.
    Confirm(field, "Moonpetal ");
    Confirm(field, "Nowhere");
    EXPECT_EQ(Claimed(), (std::vector<std::string>{"moonpetal", "nowhere"}))
        << "a trailing space is no match, and a word of no room is left out";
    EXPECT_TRUE(h.log().ContainsPart("names room 7, gem 0 or an item that does not exist"));
}

TEST_F(CodeFieldTest, DeveloperCodesRunTheirActionAndOnlyTheFirstThreeStayAwayFromTheServer) {
    Confirm(field, "PlumKiteRaw");
    EXPECT_EQ(Shown(), "Cheater cheater!");
    EXPECT_TRUE(ItemManager::IsItemUnlocked(0, 2));
    EXPECT_TRUE(ItemManager::IsDogUnlocked(0, 2));
    EXPECT_EQ(h.analytics().back(), (engine::AnalyticsEvent{"Cheater", {{"Code", "unlock_everything"}}}));
    EXPECT_EQ(Played("MH_VOX_AWW_1"), 1);

    Confirm(field, "yOKEbuRt");
    EXPECT_TRUE(CatTravelController::isCheating);
    Confirm(field, "plumkiteraw");
    // Three words give two claims. PlumKiteRaw stayed local, yOKEbuRt ran its action and was
    // claimed as well, and the lower-case plumkiteraw was sent because developer codes, unlike
    // secret words, depend on case.
    EXPECT_EQ(Claimed(), (std::vector<std::string>{"yokeburt", "plumkiteraw"}));
    for (const char* code : {"PlumKiteRaw", "yOKEbuRt", "plumkiteraw"}) EXPECT_FALSE(h.log().ContainsPart(code)) << code;
}

TEST_F(CodeFieldTest, TheServersRepliesPayOnceAndShowAsTheySay) {
    struct Case {
        const char* code;
        long status;
        int coins;
        int gems;
        const char* shown;
        int giftSounds;
    };
    // A reply with both coins and gems plays the gift sound twice. Zero and negative amounts still
    // play it once but leave the wallet alone. The last case gets the same body as the first, yet
    // status 500 means nothing is paid.
    const std::vector<Case> cases{
        {"Summer 2024", 200, 25, 3, "Sunny days!", 2},
        {"othergame", 200, 0, 0, "Wrong game!", 0},
        {"zero", 200, 0, 0, "Nothing today", 1},
        {"negative", 200, 0, 0, "Oops", 1},
        {"used", 200, 0, 0, "Already used", 0},
        {"summer2024", 500, 0, 0, "u.u", 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.code);
        const int coins = Inventory::GetCoinCount(), gems = Inventory::GetGemCount();
        const int gifts = Played("BFD_regalo_abierto");
        Confirm(field, c.code);
        // The case index doubles as the claim number, which holds because each case sends exactly
        // one request. A word handled locally would shift the numbers.
        Answer(i, c.status, test::PromoServer::ClaimFor(NetState::SlugKey(c.code)));
        EXPECT_EQ(Inventory::GetCoinCount() - coins, c.coins);
        EXPECT_EQ(Inventory::GetGemCount() - gems, c.gems);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Played("BFD_regalo_abierto") - gifts, c.giftSounds);
    }
    // Counted over the whole table and not per case: one of these sounds among the six replies.
    EXPECT_EQ(Played("MH_VOX_AWW_2"), 1);
    EXPECT_FALSE(h.log().ContainsPart("tok-")) << "the reply's token is never logged";
}

TEST_F(CodeFieldTest, AFailureShakesTheFieldAndAnEmptyFieldOnlyShakes) {
    const engine::Vec2 rest = field->object().transform().localPosition();
    Confirm(field, "");
    EXPECT_TRUE(web->Requests().empty());
    h.Step();
    EXPECT_NE(field->object().transform().localPosition(), rest);
    h.StepSeconds(1);
    // Two later moments are compared with each other and not with the resting place, because the
    // shake may end a little off it.
    const engine::Vec2 after = field->object().transform().localPosition();
    h.StepSeconds(0.5);
    EXPECT_EQ(field->object().transform().localPosition(), after) << "the shake ends, wherever it left the field";
    EXPECT_EQ(Shown(), "");
}

TEST_F(CodeFieldTest, OnlyTheFieldThatClaimedPaysAndAGoneFieldHearsNothing) {
    OrvoNetInputField* other = Field();
    // Both fields wait for a reply at the same time: claim 0 belongs to the other field, claim 1
    // to the fixture's. If both reacted to the first reply, the wallet would hold 50 coins and not
    // 25.
    Confirm(other, "Summer 2024");
    Confirm(field, "used");
    Answer(0, 200, test::PromoServer::ClaimFor("summer2024"));
    EXPECT_EQ(Inventory::GetCoinCount(), 25) << "paid once";
    EXPECT_EQ(Shown(other), "Sunny days!");
    EXPECT_EQ(Shown(field), "used");

    // The field goes while its claim is still open, and the step lets the removal take effect
    // before the reply arrives. The pointer must not be used after this.
    h.world().Destroy(&field->object());
    h.Step();
    Answer(1, 200, test::PromoServer::ClaimFor("used"));
    EXPECT_EQ(Shown(other), "Sunny days!");
}

TEST_F(CodeFieldTest, WithoutAClaimServiceTheConfirmDoesNothing) {
    // Even a developer code, which needs no server, is left alone without the service: the typed
    // text stays and no reply text replaces it.
    OrvoNetActions::instance.Reset();
    Confirm(field, "PlumKiteRaw");
    EXPECT_EQ(Shown(), "PlumKiteRaw");
    EXPECT_FALSE(ItemManager::IsItemUnlocked(0, 0));
}

TEST_F(CodeFieldTest, TheRoomSelectorWarnsOfAGemItHasNoBadgeForAndLightsNothing) {
    rooms->NewSecretGemBFD(2, 5);
    EXPECT_TRUE(h.log().ContainsPart("room 2 shows no secret gem 5"));
    // Room and gem are both out of range here, with a negative number to cover the lower end.
    rooms->NewSecretGemBFD(9, -1);
    for (const auto& lit : rooms->gemCountFG) EXPECT_FALSE(lit->activeSelf());
}

}  // namespace
