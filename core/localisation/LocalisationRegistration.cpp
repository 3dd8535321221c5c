/*
 * Fills the font library with the language table and registers the localisation asset and
 * component types under string names, along with one animation hook. The strings are separate from
 * the C++ names, so renaming a class need not change the name it is registered under.
 */
#include "core/localisation/LocalisationRegistration.h"

#include "core/localisation/FontMaterialPack.h"
#include "core/localisation/GameTextLabel.h"
#include "core/localisation/KoreanJustified.h"
#include "core/localisation/LanguageButton.h"
#include "core/localisation/LanguageLocalize.h"
#include "core/localisation/LanguageLocalizeRandom.h"
#include "core/localisation/LocalizedTittle.h"
#include "core/localisation/SetLanguageFlag.h"
#include "core/localisation/TextMeshSetter.h"
#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAssetRegistry.h"
#include "engine/ui/FontLibrary.h"
#include "texts/LanguageFonts.h"

// The fonts of the languages, the material packs and the labels that keep the interface in the
// player's language.
void RegisterLocalisationAssets() {
    // LanguageWizard asks the library for fonts by the libraryLanguage strings of LanguageProfile,
    // such as "EN" or "KOR", so this belongs before the first font request.
    engine::FontLibrary::SetLanguages(LanguageFonts::Table());
    // The type LanguageWizard asks Resources for when it loads a "MaterialPack" path.
    engine::DataAssetRegistry::Register<FontMaterialPack>("FontMaterialPack");
    engine::ComponentRegistry::Register<GameTextLabel>("GameTextLabel");
    engine::ComponentRegistry::Register<LanguageLocalize>("LanguageLocalize");
    engine::ComponentRegistry::Register<LanguageLocalizeRandom>("LanguageLocalizeRandom");
    engine::ComponentRegistry::Register<TextMeshSetter>("TextMeshSetter");
    engine::ComponentRegistry::Register<KoreanJustified>("KoreanJustified");
    engine::ComponentRegistry::Register<LocalizedTittle>("LocalizedTittle");
    engine::ComponentRegistry::Register<SetLanguageFlag>("SetLanguageFlag");
    engine::ComponentRegistry::Register<LanguageButton>("LanguageButton");
    // Binds the hook name "SetText" to a member function of TextMeshSetter, which is also
    // registered as a component above.
    engine::AnimationHooks::Register<TextMeshSetter>("SetText", &TextMeshSetter::SetText);
}
