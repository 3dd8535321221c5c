#include "rooms/DressUnicorn.h"

#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Utf8.h"
#include "rooms/CatData.h"

namespace {

bool Holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

void DressUnicorn::Fields(engine::FieldBinder& f) {
    f("catRenderers", catRenderers);
    f("SkinID", SkinID);
}

engine::Vec2 DressUnicorn::FillData(CatData& data, int value) {
    SkinID = value;
    const auto& skin = data.textureDict();
    auto picture = [&](const std::string& key) -> std::shared_ptr<engine::Sprite> {
        const auto found = skin.find(key);
        return found == skin.end() ? nullptr : found->second;
    };
    for (const engine::Ref<engine::SpriteRenderer>& renderer : catRenderers) {
        if (!renderer) continue;
        const std::string& name = renderer->object().name();
        if (Holds(name, "Mouth")) {
            renderer->color = data.faceColor;
        } else if (Holds(name, "Eye")) {
            renderer->color = data.eyesColor;
        } else {
            const std::string key = engine::ToLowerInvariant(name);
            if (auto own = picture(key)) {
                renderer->sprite = own;
            } else if (auto paw = Holds(name, "Paw") ? picture("paw") : nullptr) {
                renderer->sprite = paw;
            } else if (auto ear = Holds(name, "Ear") ? picture("ear") : nullptr) {
                renderer->sprite = ear;
            }
            if (Holds(key, "horn")) {
                if (auto horn = picture(key)) originalHorn = horn;
            }
        }
    }
    return {data.finalScale, data.finalScale};
}
