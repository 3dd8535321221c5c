/*
 * Ties a button to one language and colours its flag by whether that language is current. A tap
 * goes to LanguageWizard::SetLanguage, whose LanguageChanged event makes the listening buttons
 * recolour, so the previous choice is unmarked without the buttons knowing each other.
 */
#include "core/localisation/LanguageButton.h"

#include "core/localisation/LanguageWizard.h"
#include "core/widgets/AnimatedButton.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"

void LanguageButton::Fields(engine::FieldBinder& f) {
    f("language", language);
    f("button", button);
    f("flag", flag);
    f("notActive", notActive);
    f("isActive", isActive);
}

void LanguageButton::Awake() {
    if (!flag) flag = engine::RefTo(object().GetComponent<engine::Image>());
}

void LanguageButton::OnEnable() { DrawLanguage(); }

void LanguageButton::Start() {
    // Subscribed before the button check, so a flag without a button still follows the language.
    Listen(LanguageWizard::LanguageChanged, [this] { DrawLanguage(); });
    if (!button) {
        engine::Log::Warning("LanguageButton on '" + object().name() + "' has no button");
        return;
    }
    Listen(button->onClick, [this] { OnTap(); });
}

void LanguageButton::DrawLanguage() {
    // The enum values are compared, not the profiles: Chinese and ChineseSimplified differ here
    // although they share one profile.
    if (flag) flag->color = language == LanguageWizard::currentLanguage() ? isActive : notActive;
}

void LanguageButton::OnTap() { LanguageWizard::SetLanguage(language); }
