/*
 * Resolves a property path on a scene object, such as "Transform.position.x", into accessors that
 * can be called repeatedly without another lookup. BindFloat and BindReference both go through
 * Bind, which splits the path, walks the shared registry in order and returns the first access
 * that a binder grants. The registry starts with the built-in entries and grows through AddFloats
 * and AddReferences, so a component's properties must be registered before anything binds to them.
 * The accessors built here hold weak pointers: once their target is gone, getters return 0 and
 * setters do nothing.
 */
#include "engine/anim/PropertyBindings.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Either binder may be left empty, and Bind skips an empty one. An entry therefore serves floats,
// references or both.
struct Entry {
    std::string component;
    PropertyBindings::FloatBinder floats;
    PropertyBindings::ReferenceBinder references;
};

using TransformGet = float (*)(const Transform&);
using TransformSet = void (*)(Transform&, float);

struct TransformProperty {
    std::string_view name;
    TransformGet get;
    TransformSet set;
};

// Names are matched whole, without the component prefix. The lambdas capture nothing, so they
// convert to plain function pointers that an accessor can copy.
const TransformProperty kTransformProperties[] = {
    {"position.x", [](const Transform& t) { return t.localPosition().x; },
     [](Transform& t, float v) {
         // Keeps the y of the moment, so a curve on x leaves whatever another curve wrote to y.
         t.SetLocalPosition({v, t.localPosition().y});
     }},
    {"position.y", [](const Transform& t) { return t.localPosition().y; },
     [](Transform& t, float v) {
         t.SetLocalPosition({t.localPosition().x, v});
     }},
    {"rotation", [](const Transform& t) { return t.localRotation(); },
     [](Transform& t, float v) { t.SetLocalRotation(v); }},
    {"scale.x", [](const Transform& t) { return t.localScale().x; },
     [](Transform& t, float v) {
         t.SetLocalScale({v, t.localScale().y});
     }},
    {"scale.y", [](const Transform& t) { return t.localScale().y; },
     [](Transform& t, float v) {
         t.SetLocalScale({t.localScale().x, v});
     }},
};

std::optional<FloatAccess> BindTransform(SceneObject& object, std::string_view name) {
    for (const TransformProperty& p : kTransformProperties) {
        if (p.name != name) continue;
        // The transform is reached through its object on each call, so the accessor never holds a
        // reference that could outlive it.
        std::weak_ptr<SceneObject> weak = object.weak_from_this();
        return FloatAccess{[weak, get = p.get] {
                               auto o = weak.lock();
                               return o ? get(o->transform()) : 0.0f;
                           },
                           [weak, set = p.set](float v) {
                               if (auto o = weak.lock()) set(o->transform(), v);
                           }};
    }
    return std::nullopt;
}

// The active flag is on above one half, so a stepped curve of 0 and 1 switches it.
std::optional<FloatAccess> BindActive(SceneObject& object, std::string_view name) {
    if (name != "active") return std::nullopt;
    std::weak_ptr<SceneObject> weak = object.weak_from_this();
    return FloatAccess{[weak] {
                           auto o = weak.lock();
                           return o && o->activeSelf() ? 1.0f : 0.0f;
                       },
                       [weak](float v) {
                           auto o = weak.lock();
                           // SetActive runs only when the state really changes, since a curve may
                           // write the same side of the threshold many times. Exactly 0.5 counts
                           // as off.
                           if (o && o->activeSelf() != (v > 0.5f)) o->SetActive(v > 0.5f);
                       }};
}

// "material._Threshold": a parameter of the renderer's own copy of its material, so that
// animating one sprite never changes the others that share the material.
std::optional<FloatAccess> BindMaterial(SceneObject& object, std::string_view name) {
    constexpr std::string_view kPrefix = "material.";
    if (!name.starts_with(kPrefix)) return std::nullopt;
    auto* renderer = object.GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->material) return std::nullopt;
    renderer->material = renderer->material->Clone();
    std::weak_ptr<Material> weak = renderer->material;
    // Copied because name is only a view into the caller's path, which may be gone when the
    // accessors run.
    std::string parameter(name.substr(kPrefix.size()));
    return FloatAccess{[weak, parameter] {
                           auto m = weak.lock();
                           return m ? m->GetFloat(parameter) : 0.0f;
                       },
                       [weak, parameter](float v) {
                           if (auto m = weak.lock()) m->SetFloat(parameter, v);
                       }};
}

// "sprite": keyed by resource path, loaded once when the animator binds.
std::optional<ReferenceAccess> BindSprite(SceneObject& object, std::string_view name) {
    if (name != "sprite") return std::nullopt;
    return PropertyBindings::Typed<SpriteRenderer>(object, [](std::weak_ptr<SpriteRenderer> weak) {
        return ReferenceAccess{[weak](const std::string& path) -> std::function<void()> {
            std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>(path);
            // Holding the shared pointer keeps the sprite alive for as long as the key can still
            // be applied.
            return [weak, sprite] {
                if (auto r = weak.lock()) r->sprite = sprite;
            };
        }};
    });
}

// Interface graphics register theirs with the interface's own registration.
std::vector<Entry>& Entries() {
    // Built on first use, so registration code can run at any point of start-up and still find the
    // built-in entries in front. SpriteRenderer appears twice because an entry has room for one
    // float binder: a material path refused by the colour binder goes on to BindMaterial.
    static std::vector<Entry> entries{
        {"Transform", BindTransform, {}},
        {"SceneObject", BindActive, {}},
        {"SpriteRenderer", PropertyBindings::ColorBinder<SpriteRenderer>(&SpriteRenderer::color), BindSprite},
        {"SpriteRenderer", BindMaterial, {}},
    };
    return entries;
}

// "SpriteRenderer.color.a" -> ("SpriteRenderer", "color.a") when a component of that name is known.
std::pair<std::string_view, std::string_view> Split(std::string_view property) {
    // Only the first dot can end a component name. In "position.x" the head "position" is no
    // registered component, so the whole text stays the property name. The returned views point
    // into the argument, or are empty.
    const auto dot = property.find('.');
    if (dot != std::string_view::npos) {
        const std::string_view head = property.substr(0, dot);
        for (const Entry& e : Entries()) {
            if (e.component == head) return {head, property.substr(dot + 1)};
        }
    }
    return {{}, property};
}

template <class Result, class Pick>
std::optional<Result> Bind(SceneObject& object, std::string_view property, Pick pick) {
    // An empty component means the path named none, and then every entry may answer. Registration
    // order decides: a bare "sprite" on an object with both a SpriteRenderer and an Image binds
    // the renderer's.
    const auto [component, name] = Split(property);
    for (const Entry& e : Entries()) {
        if (!component.empty() && e.component != component) continue;
        const auto& binder = pick(e);
        if (!binder) continue;
        // An empty result means that this binder does not know the name or cannot serve this
        // object, so the search goes on.
        if (auto bound = binder(object, name)) return bound;
    }
    return std::nullopt;
}

}  // namespace

void PropertyBindings::AddFloats(std::string component, FloatBinder binder) {
    // A binder must not register others while it runs: Bind is then looping over this vector, and
    // growing it can move the entries. Repeated names are kept, with the earlier entry tried
    // first.
    Entries().push_back({std::move(component), std::move(binder), {}});
}

void PropertyBindings::AddReferences(std::string component, ReferenceBinder binder) {
    Entries().push_back({std::move(component), {}, std::move(binder)});
}

std::optional<FloatAccess> PropertyBindings::BindFloat(SceneObject& object, std::string_view property) {
    // The spelled-out return type hands back a reference to the stored binder; without it the
    // lambda would return a copy for each entry visited.
    return Bind<FloatAccess>(object, property, [](const Entry& e) -> const FloatBinder& { return e.floats; });
}

std::optional<ReferenceAccess> PropertyBindings::BindReference(SceneObject& object, std::string_view property) {
    return Bind<ReferenceAccess>(object, property,
                                 [](const Entry& e) -> const ReferenceBinder& { return e.references; });
}

}  // namespace engine
