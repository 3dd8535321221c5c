/*
 * Ties the names used in scene data to component types, and font file extensions to a loader. The
 * components are registered at once, while the font loader is only handed over here and runs on a
 * resource file later. It either opens a font file directly or follows a language name to a font
 * from the library.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Log.h"
#include "engine/util/Utf8.h"

namespace engine {

void RegisterPresentation() {
    RegisterRenderComponents();
    // The string is the name that scenes and templates carry, so it has to stay the same even if
    // the class is renamed.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<NonDrawingGraphic>("NonDrawingGraphic");
    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<InputField>("InputField");
    Resources::RegisterType<Font>({".ttf", ".otf", ".ttc", ".font"}, [](const ResourceFile& file) -> std::shared_ptr<Font> {
        if (file.file.extension() != ".font") return Font::Open(file.file.string());
        const std::optional<std::string> text = file.ReadText();
        if (!text) return nullptr;
        // Without the trim, a line break at the end of the file would become part of the language
        // name.
        const std::string language = Trim(*text);
        auto font = FontLibrary::ForLanguage(language);
        // The unknown language is logged here because the null returned next does not say which
        // name failed.
        if (!font) Log::Error("Font '" + file.path + "' names language '" + language + "', which has no font");
        return font;
    });
}

}  // namespace engine
