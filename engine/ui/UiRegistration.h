#pragma once

namespace engine {

// Every component of the presentation layer that templates and scenes name (the render ones too:
// "Canvas", "RectTransform", "Image", "RawImage", "NonDrawingGraphic", "CanvasGroup", "CanvasScaler",
// "Mask", "Label", "Button", "Toggle", "Slider", "Dropdown", "InputField", ...) and fonts: a ".ttf",
// ".otf" or ".ttc" file, or a ".font" text file naming a language column ("THAI") whose font the
// font library knows. The program calls it at start-up, a test in its set-up.
void RegisterPresentation();

}  // namespace engine
