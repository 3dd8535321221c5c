// A name the player gave a pet, or edited into the save by hand, shows as it stands in every label
// that names the pet, cut to what the profile's name field takes.
#include <string>
#include <vector>

#include "core/localisation/ExtensionMethods.h"
#include "e2e/scene/GameSceneFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/util/Utf8.h"
#include "pets/CatInfoWindow.h"
#include "pets/CatMenuOptionsUI.h"
#include "rooms/BFDKitty.h"
#include "rooms/CatManager.h"
#include "rooms/Doggo.h"
#include "rooms/status/DogCard.h"
#include "rooms/status/SceneNameManager.h"
#include "shell/CanvasManager.h"

namespace {

// Fixture that gathers one pet name from the places that show it. The tests write the name to the
// store first, then EveryLabel opens one surface after another and pairs what each shows with a
// readable name for failure messages.
class PetNameLabels : public GameSceneTest {
protected:
    // The text a label draws, without its pictures.
    static std::string Drawn(const engine::Label& label) {
        // Parses the text with the label's own richText flag, as markup counts only where the
        // label honours it. A tag that took effect would be missing from the joined text runs, so
        // comparing with the typed name reveals it.
        std::string shown;
        for (const auto& run : engine::ParseRichText(label.text(), label.richText)) {
            if (run.kind == engine::TextRun::Kind::Text) shown += run.text;
        }
        return shown;
    }
    template <class Part>
    Part* Under(const std::string& path) {
        // The true argument includes inactive children, so parts of closed windows are found too.
        // EXPECT is used because an ASSERT can't stand in a function that returns a value.
        const auto parts = Find(path)->GetComponentsInChildren<Part>(true);
        EXPECT_FALSE(parts.empty()) << path;
        return parts.empty() ? nullptr : parts.front();
    }
    // Shows pet 0, the room's pet, in every label that names a pet, and what each draws.
    std::vector<std::pair<std::string, std::string>> EveryLabel() {
        std::vector<std::pair<std::string, std::string>> drawn;
        SceneNameManager* tag = SceneNameManager::instance.Get();
        tag->SetName(0);
        drawn.emplace_back("name tag", Drawn(*tag->sceneNameTxt));

        CatMenuOptionsUI* menu = Under<CatMenuOptionsUI>("Doggo");
        menu->SetGroupActive(eCatMenus::Interactable, true);
        // A frame passes between opening the menu and reading its two labels; both are read before
        // the group is closed again.
        h.Step();
        drawn.emplace_back("care menu", Drawn(*menu->NameLabel));
        drawn.emplace_back("care menu's note",
                           Drawn(*Find("Doggo")->Find("CatOptionCanvas/Interactable/TripHint/Before/Name")->GetComponent<engine::Label>()));
        menu->SetGroupActive(eCatMenus::Interactable, false);

        DogCard* card = Under<DogCard>("MainCanvas/NewPetReveal");
        card->OpenCard(0);
        drawn.emplace_back("pet card", Drawn(*card->dogName));

        BFDKitty* reveal = Under<BFDKitty>("MainCanvas/RevealScreen");
        reveal->FillData(*CatManager::GetCat(0, 0));
        drawn.emplace_back("reveal", Drawn(*reveal->NameLabel));

        engine::SceneObject* wardrobe = Find("MainCanvas/Boutique");
        wardrobe->SetActive(true);
        h.Step();
        drawn.emplace_back("wardrobe", Drawn(*wardrobe->Find("PickPet/PetName")->GetComponent<engine::Label>()));
        wardrobe->SetActive(false);

        CanvasManager::instance->EnableCatInfo(0);
        h.Step();
        // The profile shows the name in an input field, so its text is compared directly instead
        // of going through Drawn.
        drawn.emplace_back("profile", Find("MainCanvas/CatInfo")->GetComponent<CatInfoWindow>()->nameLabel->text());
        return drawn;
    }
};

TEST_F(PetNameLabels, ATypedNameIsDrawnAsItStandsCutToTheNameFieldsLength) {
    // The name is stored under key (0, 0) and EveryLabel asks for pet 0, so the room must hold
    // that same pet.
    ASSERT_EQ(Doggo::instance->GetDog(), 0);
    // The names cover a complete tag pair, a picture tag, a closing tag that would end a noparse
    // wrapper early, a lone bracket and a 39-character name with markup in it.
    for (const std::string typed : {"<b>Zed</b>", "<sprite=3>", "Zed</noparse>", "a<", "<color=red>Rex</color> the longest name"}) {
        SCOPED_TRACE(typed);
        // The scene stays loaded for all five names, so each label must pick up the new value when
        // it is shown again.
        h.store().SetString(CatInfoWindow::CustomNameKey(0, 0), typed);
        // The limit counts code points, not bytes, hence the decoding before the cut. A cut may
        // fall anywhere, even inside a tag, and the remainder must still be drawn literally.
        std::u32string cut = engine::DecodeUtf8(typed);
        if (cut.size() > ExtensionMethods::kLongestDogName) cut.resize(ExtensionMethods::kLongestDogName);
        for (const auto& [label, shown] : EveryLabel()) EXPECT_EQ(shown, engine::EncodeUtf8(cut)) << label;
    }
}

// The field's own limit and the constant used for cutting must agree, or the profile could hold a
// longer or shorter name than the expected text above.
TEST_F(PetNameLabels, TheProfilesNameFieldTakesTheLongestNameShown) {
    EXPECT_EQ(Find("MainCanvas/CatInfo")->GetComponent<CatInfoWindow>()->nameLabel->characterLimit,
              ExtensionMethods::kLongestDogName);
}

}  // namespace
