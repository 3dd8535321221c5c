/*
 * Checks two parts of the reveal screen without playing a return: the audio, which silences the
 * music for a tune made of an intro and a loop, and the figure, which takes its look and name from
 * a pet's data. The fixture first builds a sound manager with three clips and then shows the
 * screen from its template. Audio tests step the clock, because the tune moves on with time, while
 * the figure's methods act at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/localisation/LanguageWizard.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/assets/DataAssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "rooms/BFDKitty.h"
#include "rooms/BFD_Audio.h"
#include "rooms/CatManager.h"
#include "rooms/RoomController.h"
#include "support/Harness.h"

namespace {

// A reveal screen from its template, shown, over a sound manager whose music plays at 0.8.
class RevealScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Create("Stage");
        engine::SceneObject* soundObject = game.Create("Sound");
        sound = soundObject->AddComponent<SoundManager>();
        music = game.Create("Music", soundObject)->AddComponent<engine::AudioSource>();
        sound->MusicSource = engine::RefTo(music);
        // The sound manager gets its first frame before the clips and the volume are set, so
        // nothing it does in that frame can overwrite them.
        game.Step();
        for (eSoundClips clip : {eSoundClips::BFD_ITEM, eSoundClips::BFD_LOOP, eSoundClips::BFD_LOOP_END}) {
            sound->Clips[static_cast<std::size_t>(clip)] =
                std::make_shared<engine::AudioClip>(std::string(Name(clip)), std::vector<float>(96000, 0.1f));
        }
        // A volume other than 1 lets the tests tell restoring the old volume from simply turning
        // it up fully.
        music->SetVolume(0.8f);
        screen = game.Instantiate("Prefabs/Reveal/RevealScreen");
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // screen unchecked.
        ASSERT_TRUE(screen);
        screen->SetActive(true);
        audio = screen->GetComponent<BFD_Audio>();
        kitty = screen->GetComponentInChildren<BFDKitty>(true);
        game.Step();
    }
    // Looks the clip up by its value; one without an entry gives an empty name.
    static std::string_view Name(eSoundClips clip) {
        for (const auto& [name, value] : EnumNames(clip)) {
            if (value == static_cast<int>(clip)) return name;
        }
        return {};
    }
    // A missing source or clip gives an empty text, so it can be compared before anything has
    // played.
    static std::string ClipOf(const engine::Ref<engine::AudioSource>& source) {
        return source && source->clip() ? source->clip()->name() : "";
    }

    test::Harness game;
    SoundManager* sound = nullptr;
    engine::AudioSource* music = nullptr;
    engine::SceneObject* screen = nullptr;
    BFD_Audio* audio = nullptr;
    BFDKitty* kitty = nullptr;
};

TEST_F(RevealScreenTest, TheTunePlaysItsIntroThenLoopsWithTheMusicQuietUntilTheScreenCloses) {
    audio->PlayAudio(eSoundClips::BFD_ITEM);
    // The music goes quiet within the call, but the intro gets its clip only in the next frame.
    EXPECT_FLOAT_EQ(music->volume(), 0);
    EXPECT_EQ(ClipOf(audio->intro), "");
    game.Step();
    EXPECT_EQ(ClipOf(audio->intro), "BFD_ITEM");
    EXPECT_FALSE(audio->intro->loop());
    EXPECT_TRUE(audio->intro->isPlaying());
    EXPECT_FALSE(audio->loop->isPlaying());
    // The wait is read from the component, so the test follows a changed delay.
    game.StepSeconds(audio->Delay);
    EXPECT_EQ(ClipOf(audio->loop), "BFD_LOOP");
    EXPECT_TRUE(audio->loop->loop());
    EXPECT_TRUE(audio->loop->isPlaying());

    audio->CloseBFD();
    EXPECT_FALSE(audio->intro->isPlaying());
    EXPECT_FALSE(audio->loop->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
}

TEST_F(RevealScreenTest, ATuneRestartedOrStoppedDuringItsIntroNeverReachesItsLoop) {
    audio->PlayAudio(eSoundClips::BFD_ITEM);
    game.StepSeconds(0.5);
    audio->PlayAudio(eSoundClips::BFD_LOOP_END);
    // This is 1.2 s after the first call but 0.7 s after the second. A loop still pending from the
    // first tune would be heard by now, so the restart must drop it.
    game.StepSeconds(0.7);
    EXPECT_FALSE(audio->loop->isPlaying());
    EXPECT_EQ(ClipOf(audio->intro), "BFD_LOOP_END");
    audio->Stop();
    // The extra second gives the stopped tune time to start its loop if it were still pending.
    game.StepSeconds(1);
    EXPECT_FALSE(audio->loop->isPlaying());
    EXPECT_FALSE(audio->intro->isPlaying());
}

TEST_F(RevealScreenTest, TheFigureTakesThePetsTintsAndPartsAndItsName) {
    ASSERT_TRUE(kitty);
    engine::DataAssetRegistry::Register<CatData>("CatData");
    RoomController::LoadRoom(0);
    std::shared_ptr<CatData> pet = CatManager::GetCat(1, 0);
    ASSERT_TRUE(pet);
    engine::SceneObject* parts = screen->Find("Kitty/Parts");
    auto part = [&](const char* name) { return parts->Find(name)->GetComponent<engine::SpriteRenderer>(); };
    // A part the pet has no picture of keeps its own; renamed parts match without regard to case.
    parts->Find("head")->SetName("Head");
    // Kept to show that FillData leaves this picture alone even though it changes the tint.
    const std::shared_ptr<engine::Sprite> eyesSprite = part("eyes")->sprite;

    kitty->FillData(*pet);

    EXPECT_EQ(kitty->SkinID, 1);
    EXPECT_EQ(part("mouth")->color, pet->faceColor);
    EXPECT_EQ(part("eyes")->color, pet->eyesColor);
    EXPECT_EQ(part("eyes")->sprite, eyesSprite);
    // Asserted before the lookup because at throws for a missing key.
    ASSERT_TRUE(pet->textureDict().count("body"));
    EXPECT_EQ(part("body")->sprite, pet->textureDict().at("body"));
    EXPECT_EQ(part("Head")->sprite, pet->textureDict().at("head"));
    // The paw is drawn by a SpriteMesh, not a SpriteRenderer, so FillData has to serve both kinds.
    EXPECT_EQ(parts->Find("paw")->GetComponent<engine::SpriteMesh>()->sprite, pet->textureDict().at("paw"));
    EXPECT_EQ(kitty->NameLabel->text(), LanguageWizard::GetDogName(1, 0));
    // Two empty names would also be equal, so the text itself is checked.
    EXPECT_FALSE(kitty->NameLabel->text().empty());
}

TEST_F(RevealScreenTest, SettingUpAFigureLeavesOutTheTongueAndEyebrows) {
    engine::SceneObject* parts = screen->Find("Kitty/Parts");
    // The added objects have the same components as real parts, so only their names can keep them
    // out. Without that the counts below would be 11 and 2.
    for (const char* name : {"tounge", "eyebrows_left"}) {
        game.Create(name, parts)->AddComponent<engine::SpriteRenderer>();
    }
    game.Create("mouth_mesh", parts)->AddComponent<engine::SpriteMesh>();
    kitty->SetRenderers();
    EXPECT_EQ(kitty->catRenderers.size(), 9u);  // the template's parts
    EXPECT_EQ(kitty->catDeformers.size(), 1u);  // the paw, not the mouth
}

}  // namespace
