/*
 * Repaints one shared figure as a given pet. FillData first gives the body parts the pet's colours
 * and pictures, and then DressUp looks up what that pet wears and passes each catalogue index to
 * the setter of its kind, which paints whole layers through SetClothes. The order matters: DressUp
 * reads SkinID, SetHorn falls back on originalHorn and SetEyes reads the colour already on the
 * outer eye layer, and FillData prepares all three. DressUp can be called again alone to change
 * the outfit of the pet on show.
 */
#include "rooms/DressUnicorn.h"

#include <string>

#include "core/localisation/LanguageWizard.h"
#include "engine/assets/FieldBinder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Utf8.h"
#include "rooms/CatData.h"
#include "rooms/LoadedRoom.h"
#include "rooms/wardrobe/BoutiqueManager.h"

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};

// The match is case-sensitive: "Eye" is found in "LeftEye" but not in "lefteye".
bool Holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The outer eye layer keeps the pet's eye colour, which its first renderer holds.
engine::Color OuterEyeColour(const DressUnicorn::Layer& layer) {
    // Unset entries are skipped, so the first renderer that exists decides; a layer without one
    // gives white.
    for (const auto& renderer : layer) {
        if (renderer) return renderer->color;
    }
    return kWhite;
}

}  // namespace

void DressUnicorn::Fields(engine::FieldBinder& f) {
    f("catRenderers", catRenderers);
    f("bHorn", bHorn);
    f("bEyesInside", bEyesInside);
    f("bEyesOutside", bEyesOutside);
    f("bWings", bWings);
    f("bShirt", bShirt);
    f("bSleeve", bSleeve);
    f("SkinID", SkinID);
}

engine::Vec2 DressUnicorn::FillData(CatData& data, int value, int roomID) {
    object().SetName(LanguageWizard::GetDogName(data.UniqueID, LoadedRoom::ID()));
    // Must be set before DressUp, which finds the wearer through it.
    SkinID = value;
    const auto& skin = data.textureDict();
    auto picture = [&](const std::string& key) -> std::shared_ptr<engine::Sprite> {
        const auto found = skin.find(key);
        return found == skin.end() ? nullptr : found->second;
    };
    for (const engine::Ref<engine::SpriteRenderer>& renderer : catRenderers) {
        if (!renderer) continue;
        const std::string& name = renderer->object().name();
        // The order of these tests decides for a name that fits several: one with both "Mouth" and
        // "Eye" in it takes the mouth colour.
        if (Holds(name, "Mouth")) {
            renderer->color = data.faceColor;
        } else if (Holds(name, "Eye")) {
            renderer->color = data.eyesColor;
        } else {
            // A part named "Paw_Left" looks for "paw_left" first and then for the shared "paw".
            // The pet's pictures are therefore found under lower-case keys, while the "Paw" and
            // "Ear" tests use the name as written.
            const std::string key = engine::ToLowerInvariant(name);
            if (auto own = picture(key)) {
                renderer->sprite = own;
            } else if (auto paw = Holds(name, "Paw") ? picture("paw") : nullptr) {
                renderer->sprite = paw;
            } else if (auto ear = Holds(name, "Ear") ? picture("ear") : nullptr) {
                renderer->sprite = ear;
            }
            if (Holds(key, "horn")) {
                // Taken from the pet's pictures and not from the renderer, whose sprite a worn
                // horn may replace. SetHorn needs it when no horn is worn.
                if (auto horn = picture(key)) originalHorn = horn;
            }
        }
    }
    // Tinted before DressUp because SetEyes takes the colour back from this layer; done later, the
    // outer eyes would keep the previous pet's colour.
    for (const auto& renderer : bEyesOutside) {
        if (renderer) renderer->color = data.eyesColor;
    }
    DressUp(roomID);
    return {data.finalScale, data.finalScale};
}

void DressUnicorn::DressUp(int roomID) {
    const int room = roomID == -1 ? LoadedRoom::ID() : roomID;
    // What is worn is stored per wearer, so the pet and room are first turned into a wearer id,
    // which then serves all four kinds.
    const int wearer = BoutiqueManager::WearerID(SkinID, room);
    SetHorn(BoutiqueManager::GetCatWear(eBoutiqueTypes::Horn, wearer));
    SetEyes(BoutiqueManager::GetCatWear(eBoutiqueTypes::Eyes, wearer));
    SetWings(BoutiqueManager::GetCatWear(eBoutiqueTypes::Wings, wearer));
    SetShirt(BoutiqueManager::GetCatWear(eBoutiqueTypes::Shirt, wearer));
}

// A null sprite empties the layer. The colour is overwritten every time, so a caller that wants to
// keep one must pass it in.
void DressUnicorn::SetClothes(const Layer& layer, const std::shared_ptr<engine::Sprite>& sprite, engine::Color colour) {
    for (const auto& renderer : layer) {
        if (!renderer) continue;
        renderer->sprite = sprite;
        renderer->color = colour;
    }
}

void DressUnicorn::SetHorn(int hornID) {
    if (auto horn = BoutiqueManager::GetWereable(eBoutiqueTypes::Horn, hornID)) {
        SetClothes(bHorn, horn->GetFrontSprite(), horn->baseColor);
    } else {
        // White leaves the sprite's own colours as they are, so the tint of a horn worn before
        // does not stay on the pet's own.
        SetClothes(bHorn, originalHorn, kWhite);
    }
}

void DressUnicorn::SetEyes(int eyesID) {
    // Only the inner layer takes the wearable's base colour. The outer one gets its present colour
    // back, also when the eyes come off, so the next call can still read it there.
    const engine::Color outer = OuterEyeColour(bEyesOutside);
    if (auto eyes = BoutiqueManager::GetWereable(eBoutiqueTypes::Eyes, eyesID)) {
        SetClothes(bEyesInside, eyes->GetEyeInsideSprite(), eyes->baseColor);
        SetClothes(bEyesOutside, eyes->GetEyeOutsideSprite(), outer);
    } else {
        SetClothes(bEyesInside, nullptr, kWhite);
        SetClothes(bEyesOutside, nullptr, outer);
    }
}

void DressUnicorn::SetWings(int wingsID) {
    if (auto wings = BoutiqueManager::GetWereable(eBoutiqueTypes::Wings, wingsID)) {
        SetClothes(bWings, wings->GetFrontSprite(), wings->baseColor);
    } else {
        SetClothes(bWings, nullptr, kWhite);
    }
}

void DressUnicorn::SetShirt(int shirtID) {
    if (auto shirt = BoutiqueManager::GetWereable(eBoutiqueTypes::Shirt, shirtID)) {
        SetClothes(bShirt, shirt->GetSideSprite(), shirt->baseColor);
        // Body and sleeves are separate layers of one shirt; they are dressed and cleared together
        // so that no sleeve outlasts its shirt.
        SetClothes(bSleeve, shirt->GetPawsSprite(), shirt->baseColor);
    } else {
        SetClothes(bShirt, nullptr, kWhite);
        SetClothes(bSleeve, nullptr, kWhite);
    }
}
