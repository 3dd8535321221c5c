/*
 * Gives a figure the look of one pet. SetRenderers gathers the sprite parts into two lists through
 * PartsBelow, and FillData later walks those lists and matches each part to the pet's data by its
 * object name, so renaming a part in the scene changes what it receives. Clothes take a separate
 * path: SetClothes works on the list its caller passes and keeps no record of what is worn.
 */
#include "rooms/BFDKitty.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "core/localisation/ExtensionMethods.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "rooms/CatData.h"
#include "rooms/LoadedRoom.h"

namespace {

// The font material of the figure's name.
constexpr int kNameMaterial = 8;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values, so each char goes in as an unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

template <class T>
std::vector<engine::Ref<T>> PartsBelow(engine::SceneObject& figure, std::initializer_list<std::string_view> skipped) {
    std::vector<engine::Ref<T>> parts;
    for (T* part : figure.GetComponentsInChildren<T>(true)) {
        const std::string& name = part->object().name();
        // The match is a case-sensitive substring: skipping "mouth" drops "mouth_open" but keeps
        // "Mouth".
        if (std::none_of(skipped.begin(), skipped.end(), [&](std::string_view s) { return Contains(name, s); })) {
            parts.push_back(engine::RefTo(part));
        }
    }
    return parts;
}

}  // namespace

void BFDKitty::Fields(engine::FieldBinder& f) {
    f("SkinID", SkinID);
    f("catRenderers", catRenderers);
    f("catDeformers", catDeformers);
    f("NameLabel", NameLabel);
    f("bHatFront", bHatFront);
    f("bHatSide", bHatSide);
    f("bMask", bMask);
    f("bNeck", bNeck);
    f("bShoesFront", bShoesFront);
    f("bShoesSide", bShoesSide);
}

void BFDKitty::FillData(CatData& data) {
    SkinID = data.UniqueID;
    const auto& skin = data.textureDict();
    for (const auto& ref : catRenderers) {
        engine::SpriteRenderer* part = ref.Get();
        if (!part) continue;
        const std::string& name = part->object().name();
        // Tints are tested first, on the name as written, so a part named "mouth_a" is coloured
        // and never looked up. Other names are lowered because textureDict has lowercase keys:
        // "Head" finds "head". A part without an entry keeps its sprite.
        if (Contains(name, "mouth")) {
            part->color = data.faceColor;
        } else if (Contains(name, "eyes")) {
            part->color = data.eyesColor;
        } else if (auto found = skin.find(Lower(name)); found != skin.end()) {
            part->sprite = found->second;
        }
    }
    for (const auto& ref : catDeformers) {
        engine::SpriteMesh* part = ref.Get();
        if (!part) continue;
        if (auto found = skin.find(Lower(part->object().name())); found != skin.end()) part->sprite = found->second;
    }
    if (engine::Label* label = NameLabel.Get()) {
        ExtensionMethods::UpdateDogName(*label, data.UniqueID, LoadedRoom::ID(), kNameMaterial);
    }
}

void BFDKitty::SetRenderers() {
    catRenderers = PartsBelow<engine::SpriteRenderer>(object(), {"tounge", "eyebrows"});
    catDeformers = PartsBelow<engine::SpriteMesh>(object(), {"tounge", "eyebrows", "mouth"});
}

// A null cloth is assigned like any other and clears the sprite. The colour is set with it, so the
// previous cloth's tint does not linger.
void BFDKitty::SetClothes(const std::vector<engine::Ref<engine::SpriteRenderer>>& spriteList,
                          const std::shared_ptr<engine::Sprite>& cloth, engine::Color baseColor) {
    for (const auto& ref : spriteList) {
        if (engine::SpriteRenderer* part = ref.Get()) {
            part->sprite = cloth;
            part->color = baseColor;
        }
    }
}
