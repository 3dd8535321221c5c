/*
 * Adds the animatable properties of interface components and sprite meshes to the PropertyBindings
 * registry. Plain floats are given as a getter and a setter, colours as a member pointer, and
 * sprites through SpriteBinder. A sprite binding works in stages: the binder accepts the name, the
 * access it returns loads the sprite for a path, and the function that comes back assigns it.
 */
#include "engine/anim/LayerProperties.h"

#include <memory>
#include <string>

#include "engine/anim/PropertyBindings.h"
#include "engine/assets/Resources.h"
#include "engine/fx/SpriteMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// "sprite" keyed by resource path on a component of type T with a `sprite` member.
template <class T>
PropertyBindings::ReferenceBinder SpriteBinder() {
    return [](SceneObject& object, std::string_view name) -> std::optional<ReferenceAccess> {
        // An empty result tells the registry to go on to its next entry.
        if (name != "sprite") return std::nullopt;
        return PropertyBindings::Typed<T>(object, [](std::weak_ptr<T> weak) {
            return ReferenceAccess{[weak](const std::string& path) -> std::function<void()> {
                std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>(path);
                // The sprite is already loaded and kept alive by this function, so applying a key
                // is only a pointer assignment, and does nothing once the component is gone.
                return [weak, sprite] {
                    if (auto c = weak.lock()) c->sprite = sprite;
                };
            }};
        });
    };
}

}  // namespace

void RegisterLayerProperties() {
    // Images, labels and raw images: "color.r" ... "color.a".
    PropertyBindings::AddColor<Graphic>("Graphic", &Graphic::color);
    // A component name can have several entries, as Image has here; a lookup tries them in turn.
    // Colour is registered under Graphic, so an image's alpha is reached as "Graphic.color.a" or
    // plain "color.a".
    PropertyBindings::AddReferences("Image", SpriteBinder<Image>());
    PropertyBindings::AddFloat<Image>(
        "Image", "fillAmount", [](const Image& i) { return i.fillAmount; },
        [](Image& i, float v) { i.fillAmount = v; });
    PropertyBindings::AddFloat<CanvasGroup>(
        "CanvasGroup", "alpha", [](const CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float v) { g.alpha = v; });
    PropertyBindings::AddFloat<RectTransform>(
        "RectTransform", "anchoredPosition.x", [](const RectTransform& r) { return r.anchoredPosition.x; },
        [](RectTransform& r, float v) {
            // The other axis is read back at the time of the call, so separate x and y curves do
            // not overwrite each other.
            r.SetAnchoredPosition({v, r.anchoredPosition.y});
        });
    PropertyBindings::AddFloat<RectTransform>(
        "RectTransform", "anchoredPosition.y", [](const RectTransform& r) { return r.anchoredPosition.y; },
        [](RectTransform& r, float v) {
            r.SetAnchoredPosition({r.anchoredPosition.x, v});
        });
    // Deformed figure parts swap sprites and tint like sprites do.
    PropertyBindings::AddColor<SpriteMesh>("SpriteMesh", &SpriteMesh::color);
    PropertyBindings::AddReferences("SpriteMesh", SpriteBinder<SpriteMesh>());
}

}  // namespace engine
