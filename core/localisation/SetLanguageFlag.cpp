/*
 * Looks the current device language up in the list of flags and puts the match on the image, each
 * time the object is enabled and whenever LanguageWizard reports a change.
 */
#include "core/localisation/SetLanguageFlag.h"

#include "core/localisation/LanguageWizard.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

void languageFlag::Fields(engine::FieldBinder& f) {
    f("language", language);
    f("flag", flag);
}

void SetLanguageFlag::Fields(engine::FieldBinder& f) {
    f("allFlags", allFlags);
    f("englishFlag", englishFlag);
    f("flag", flag);
}

void SetLanguageFlag::Awake() {
    if (!flag) flag = engine::RefTo(object().GetComponent<engine::Image>());
}

void SetLanguageFlag::OnEnable() { SetFlag(); }

void SetLanguageFlag::Start() { Listen(LanguageWizard::LanguageChanged, [this] { SetFlag(); }); }

void SetLanguageFlag::SetFlag() {
    if (!flag) return;
    const DeviceLanguage current = LanguageWizard::currentLanguage();
    for (const auto& entry : allFlags) {
        if (entry.language == current) {
            // The first match wins, and its sprite is used even when empty: English's flag serves
            // only languages that have no entry.
            flag->sprite = entry.flag;
            return;
        }
    }
    flag->sprite = englishFlag;
}
