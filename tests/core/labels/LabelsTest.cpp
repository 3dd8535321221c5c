/*
 * Checks the components that put localised text, fonts, alignment, title pictures and flags on
 * scene objects, and the button that changes the language. The usual pattern is to build an
 * inactive object, fill in its component, activate it, and then change the language to see whether
 * the result follows at once, on the next activation or not at all. The current language is shared
 * by all these components, so the order of SetLanguage and SetActive decides the expected values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LabelsFixture.h"
#include "core/localisation/GameTextLabel.h"
#include "core/localisation/KoreanJustified.h"
#include "core/localisation/LanguageButton.h"
#include "core/localisation/LanguageLocalize.h"
#include "core/localisation/LanguageLocalizeRandom.h"
#include "core/localisation/LanguageWizard.h"
#include "core/localisation/LocalizedTittle.h"
#include "core/localisation/SetLanguageFlag.h"
#include "core/localisation/TextMeshSetter.h"
#include "core/widgets/AnimatedButton.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationHooks.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"

namespace {

using enum DeviceLanguage;
using Wizard = LanguageWizard;

using test::Labels;

// How each bound label is put on an object: all show General_Yes with material 1.
struct BoundCase {
    const char* name;
    std::function<void(engine::SceneObject*)> add;
    // True if a language change redraws the label even while its parent is inactive; false if it
    // keeps the old text until it is enabled again.
    bool followsWhileHidden;
};

std::vector<BoundCase> BoundCases() {
    return {
        {"GameTextLabel",
         [](engine::SceneObject* o) {
             auto* c = o->AddComponent<GameTextLabel>();
             c->id = Game::rowIds::General_Yes;
             c->label = engine::RefTo(o->GetComponent<engine::Label>());
             c->MaterialId = 1;
         },
         true},
        {"LanguageLocalize",
         [](engine::SceneObject* o) {
             auto* c = o->AddComponent<LanguageLocalize>();
             c->id = "General_Yes";
             c->label = engine::RefTo(o->GetComponent<engine::Label>());
             c->MaterialId = 1;
         },
         false},
        {"LanguageLocalizeRandom",
         [](engine::SceneObject* o) {
             auto* c = o->AddComponent<LanguageLocalizeRandom>();
             // A single key leaves the random choice no alternative, so the expected text is
             // known.
             c->id = {"General_Yes"};
             c->label = engine::RefTo(o->GetComponent<engine::Label>());
             c->MaterialId = 1;
         },
         false},
    };
}

// Runs the same steps for each binding: an English draw on activation, a Spanish redraw while
// visible, then Japanese while the parent window is inactive. At that last step GameTextLabel
// already holds the Japanese text and the other two still hold "Sí"; once the window is active
// again all three must agree.
TEST_F(Labels, ABoundLabelShowsItsRowInTheCurrentLanguageAndFollowsChanges) {
    for (const auto& bound : BoundCases()) {
        SCOPED_TRACE(bound.name);
        Wizard::SetLanguage(English);
        engine::SceneObject* window = world.Create("Window");
        engine::SceneObject* object = Hidden("Yes", window);
        bound.add(object);
        engine::Label& label = LabelOf(object);
        object->SetActive(true);
        EXPECT_EQ(label.text(), "Yes");
        EXPECT_EQ(label.font, Wizard::CurrentFont());
        EXPECT_EQ(Outline(label), 2) << "material 1 of the Latin pack";

        Wizard::SetLanguage(Spanish);
        EXPECT_EQ(label.text(), "Sí") << "redrawn inside SetLanguage";

        // Hiding the parent leaves the label's own active setting alone, so reopening the window
        // must be enough to bring the text up to date.
        window->SetActive(false);
        Wizard::SetLanguage(Japanese);
        const std::string japanese = Wizard::GetGameText("General_Yes");
        EXPECT_EQ(label.text(), bound.followsWhileHidden ? japanese : "Sí") << "while the window is hidden";

        window->SetActive(true);
        EXPECT_EQ(label.text(), japanese) << "when the window opens";
        EXPECT_EQ(label.font, Wizard::CurrentFont());
        EXPECT_EQ(Outline(label), 5) << "material 1 of the Japanese pack";

        world.world.Destroy(window);
        // The world is stepped after Destroy, so the language change below meets a label that is
        // gone.
        world.Step();
        Wizard::SetLanguage(English);  // a destroyed label is never called
    }
}

// Two draws are expected: activation draws in English and the change to Spanish draws again, while
// the return to English finds the object inactive and adds nothing to seen. The listener reads the
// label itself, so an entry ending in " (1/3)" also proves that the event comes after the text and
// its ending are set.
TEST_F(Labels, ALocalizedTextGetsItsEndingAndTellsListenersAfterEachDraw) {
    engine::SceneObject* object = Hidden("Caption");
    auto* localize = object->AddComponent<LanguageLocalize>();
    localize->label = engine::RefTo(&LabelOf(object));
    localize->id = "Comic_first";
    localize->addAtTheEnd = " (1/3)";
    std::vector<std::string> seen;
    auto listening = localize->TextChanged.Connect([&](LanguageLocalize& drawn) {
        EXPECT_EQ(&drawn, localize);
        seen.push_back(drawn.label->text());
    });

    object->SetActive(true);
    Wizard::SetLanguage(Spanish);
    object->SetActive(false);
    Wizard::SetLanguage(English);

    EXPECT_EQ(seen, (std::vector<std::string>{"Many were tested. (1/3)", "Muchos fueron puestos a prueba. (1/3)"}));
}

// Scripted random numbers act as indexes into id: 2 picks Comic_third, 0 Comic_first and 1
// Comic_second. A draw happens on activation, on a language change while active and on
// reactivation. The ending is appended to whichever text was picked, even after a full stop, as in
// "prueba.!".
TEST_F(Labels, ARandomLabelDrawsANewKeyAtEveryDraw) {
    engine::SceneObject* object = Hidden("Caption");
    auto* random = object->AddComponent<LanguageLocalizeRandom>();
    random->label = engine::RefTo(&LabelOf(object));
    random->id = {"Comic_first", "Comic_second", "Comic_third"};
    random->addAtTheEnd = "!";

    engine::Random::Script({2});
    object->SetActive(true);
    EXPECT_EQ(LabelOf(object).text(), "A bond was forged...!");

    engine::Random::Script({0});
    Wizard::SetLanguage(Spanish);
    EXPECT_EQ(LabelOf(object).text(), "Muchos fueron puestos a prueba.!");

    engine::Random::Script({1});
    // The language stays Spanish here, so the new text comes from the reactivation alone.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(LabelOf(object).text(), Wizard::GetGameText("Comic_second") + "!");
}

// With id left empty there is nothing to pick from, so the label must keep the text it had and the
// warning must name the object.
TEST_F(Labels, ARandomLabelWithoutKeysWarnsAndDrawsNothing) {
    engine::SceneObject* object = Hidden("Caption");
    LabelOf(object).SetText("as built");
    object->AddComponent<LanguageLocalizeRandom>()->label = engine::RefTo(&LabelOf(object));
    engine::LogCapture log;
    object->SetActive(true);
    EXPECT_TRUE(log.ContainsPart("LanguageLocalizeRandom on 'Caption'"));
    EXPECT_EQ(LabelOf(object).text(), "as built");
}

TEST_F(Labels, ASetTextKeepsTheTextAndSwitchesToTheLanguagesFontOnlyWhenItDiffers) {
    engine::SceneObject* object = Hidden("Name");
    auto* setter = object->AddComponent<TextMeshSetter>();
    setter->label = engine::RefTo(&LabelOf(object));
    setter->MaterialId = 1;
    object->SetActive(true);
    engine::Label& label = LabelOf(object);
    Wizard::SetLanguage(English);
    // Giving the label the current font by hand makes the two fonts equal, so its own material
    // must survive SetText although MaterialId is 1.
    label.font = Wizard::CurrentFont();
    const auto own = std::make_shared<engine::FontMaterial>();
    label.fontMaterial = own;

    setter->SetText("Vare");
    EXPECT_EQ(label.text(), "Vare");
    EXPECT_EQ(label.fontMaterial, own) << "already in the language's font";

    // The label's font now differs from the current one, so the next SetText must also take
    // material 1 of the Japanese pack, with outline 5.
    Wizard::SetLanguage(Japanese);
    // The scene data calls it from an event; Korean text would get break marks from a lookup.
    engine::AnimationEvent event;
    // The event names the method as a string, and its string parameter arrives as the text.
    event.function = "SetText";
    event.stringParameter = "ヴァレ 웁시";
    engine::AnimationHooks::Send(*object, event);
    EXPECT_EQ(label.text(), "ヴァレ 웁시") << "set as it is";
    EXPECT_EQ(label.font, Wizard::CurrentFont());
    EXPECT_EQ(Outline(label), 5);
}

// The language picks an index into Tittles: 1 for Spanish, 10 for Korean, 0 for Catalan. An empty
// entry at the picked index hides the picture instead of falling back, as Spanish shows when title
// 1 is empty although title 0 is there.
TEST_F(Labels, ATitlePictureIsChosenPerLanguageASecondIntoPlay) {
    struct Case {
        DeviceLanguage language;
        int titles;
        int emptyAt;  // -1: none empty
        int shown;    // -1: the picture is hidden
    };
    // Korean is given eleven titles because its index 10 would lie past the end of ten.
    const Case cases[] = {
        {Spanish, 10, -1, 1}, {Korean, 11, -1, 10}, {Catalan, 10, -1, 0}, {Thai, 10, 0, -1}, {Spanish, 10, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << static_cast<int>(c.language) << ", " << c.titles << " titles");
        Wizard::SetLanguage(c.language);
        engine::SceneObject* object = world.Create("Title");
        object->SetActive(false);
        auto* picture = object->AddComponent<engine::Image>();
        auto* title = object->AddComponent<LocalizedTittle>();
        title->picture = engine::RefTo(picture);
        for (int i = 0; i < c.titles; ++i) title->Tittles.push_back(i == c.emptyAt ? nullptr : std::make_shared<engine::Sprite>());
        object->SetActive(true);

        // Fifty steps stay short of the delay and twenty more pass it, so the picture is checked
        // on both sides of the change.
        world.Step(50);
        EXPECT_EQ(picture->sprite, nullptr) << "not before a second";
        world.Step(20);
        if (c.shown < 0) {
            EXPECT_FALSE(picture->enabled());
        } else {
            EXPECT_TRUE(picture->enabled());
            EXPECT_EQ(picture->sprite, title->Tittles[static_cast<std::size_t>(c.shown)]);
        }
        world.world.Destroy(object);
        world.Step();
    }
}

TEST_F(Labels, OnlyKoreanIsJustifiedDecidedWhenTheLabelIsEnabled) {
    const std::pair<DeviceLanguage, engine::TextAlign> cases[] = {
        {Korean, engine::TextAlign::Justified}, {Japanese, engine::TextAlign::Center},
        {ChineseSimplified, engine::TextAlign::Center}, {English, engine::TextAlign::Center},
    };
    for (const auto& [language, alignment] : cases) {
        SCOPED_TRACE(static_cast<int>(language));
        Wizard::SetLanguage(language);
        engine::SceneObject* object = Hidden("Text");
        // Top differs from the expected Middle, so the check below proves that the component set
        // it.
        LabelOf(object).verticalAlignment = engine::TextVerticalAlign::Top;
        object->AddComponent<KoreanJustified>();
        object->SetActive(true);
        EXPECT_EQ(LabelOf(object).alignment, alignment);
        EXPECT_EQ(LabelOf(object).verticalAlignment, engine::TextVerticalAlign::Middle);

        // Switches to a language that would call for the other alignment, so an unchanged value
        // shows that the choice is made on enabling and then kept.
        Wizard::SetLanguage(language == Korean ? English : Korean);
        EXPECT_EQ(LabelOf(object).alignment, alignment) << "a language change alone leaves it";
        world.world.Destroy(object);
        world.Step();
    }
}

// The flag is looked up by exact language: with Spanish and simplified Chinese listed, traditional
// Chinese does not borrow the simplified flag but gets englishFlag. A change while the object is
// inactive still reaches the image.
TEST_F(Labels, TheFlagOfTheCurrentLanguageElseEnglishs) {
    const auto english = std::make_shared<engine::Sprite>();
    const auto spanish = std::make_shared<engine::Sprite>();
    const auto simplified = std::make_shared<engine::Sprite>();
    engine::SceneObject* object = world.Create("Flag");
    object->SetActive(false);
    auto* image = object->AddComponent<engine::Image>();
    auto* flag = object->AddComponent<SetLanguageFlag>();
    flag->allFlags = {{Spanish, spanish}, {ChineseSimplified, simplified}};
    flag->englishFlag = english;
    Wizard::SetLanguage(Spanish);
    object->SetActive(true);
    // The first flag is checked after a step, the later ones directly after SetLanguage.
    world.Step();
    EXPECT_EQ(image->sprite, spanish) << "the image on its own object";

    Wizard::SetLanguage(ChineseSimplified);
    EXPECT_EQ(image->sprite, simplified);
    object->SetActive(false);
    Wizard::SetLanguage(ChineseTraditional);
    EXPECT_EQ(image->sprite, english) << "matched as the device names it, also while hidden";
}

// In both vectors index 0 is English and index 1 Spanish. A click on the Spanish button must set
// the language, store it in the preferences and recolour both buttons before the call returns,
// since no step follows it.
TEST_F(Labels, ALanguageButtonSelectsItsLanguageAndShowsWhichIsCurrent) {
    const engine::Color on{1, 1, 0}, off{0.5f, 0.5f, 0.5f};
    Wizard::SetLanguage(English);
    std::vector<engine::Image*> images;
    std::vector<AnimatedButton*> buttons;
    for (DeviceLanguage language : {English, Spanish}) {
        engine::SceneObject* object = world.Create("Language");
        object->SetActive(false);
        images.push_back(object->AddComponent<engine::Image>());
        buttons.push_back(object->AddComponent<AnimatedButton>());
        auto* button = object->AddComponent<LanguageButton>();
        button->language = language;
        button->button = engine::RefTo(buttons.back());
        button->isActive = on;
        button->notActive = off;
        object->SetActive(true);
    }
    world.Step();
    EXPECT_EQ(images[0]->color, on);
    EXPECT_EQ(images[1]->color, off);

    buttons[1]->InvokeOnClickAction();

    EXPECT_EQ(Wizard::currentLanguage(), Spanish);
    EXPECT_EQ(Prefs().GetInt("SAVED_LANGUAGE"), static_cast<int>(Spanish));
    EXPECT_EQ(images[0]->color, off);
    EXPECT_EQ(images[1]->color, on);
}

}  // namespace
