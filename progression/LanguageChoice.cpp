#include "progression/LanguageChoice.h"

#include "core/localisation/DeviceLanguage.h"
#include "core/localisation/LanguageWizard.h"

// The wizard refuses, with a warning, a number that names no language.
void LanguageChoice::ChooseLanguage(int language) { LanguageWizard::SetLanguage(static_cast<DeviceLanguage>(language)); }
