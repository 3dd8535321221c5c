/*
 * Finds a pet's pictures by building resource paths from its room and pet ids. The part pictures
 * and travel pictures are kept after the first request, so a later change of id does not reload
 * them.
 */
#include "rooms/CatData.h"

#include <cstdio>

#include "engine/assets/Resources.h"
#include "engine/util/Utf8.h"

namespace {

// Pads to at least three digits: 7 gives "007", 1234 stays "1234".
std::string ThreeDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

}  // namespace

void CatData::Fields(engine::FieldBinder& f) {
    BaseGameData::Fields(f);
    f("faceColor", faceColor);
    f("eyesColor", eyesColor);
    f("mementoColor", mementoColor);
    f("finalScale", finalScale);
    f("TravelSprite", TravelSprite);
}

std::string CatData::FolderPath() const { return "AnimationSprites/Dogs/Room_" + ThreeDigits(roomID); }

std::shared_ptr<engine::Sprite> CatData::GetSprite() {
    sprite = engine::Resources::Load<engine::Sprite>(FolderPath() + "/Cat Face Skins/Skin" + ThreeDigits(UniqueID));
    return sprite;
}

// Uses the same path as GetSprite; the requested type tells the two assets apart.
std::shared_ptr<engine::ObjectTemplate> CatData::GetUnicornFace() {
    return engine::Resources::Load<engine::ObjectTemplate>(FolderPath() + "/Cat Face Skins/Skin" + ThreeDigits(UniqueID));
}

const std::map<std::string, std::shared_ptr<engine::Sprite>>& CatData::textureDict() {
    if (!_textureDict) {
        _textureDict.emplace();
        for (auto& part : engine::Resources::LoadAll<engine::Sprite>(FolderPath() + "/Skin" + ThreeDigits(UniqueID))) {
            // Names that differ only in case share a key, and the first one loaded stays.
            _textureDict->try_emplace(engine::ToLowerInvariant(part->name), part);
        }
    }
    return *_textureDict;
}

const std::vector<std::shared_ptr<engine::Sprite>>& CatData::GetSpriteTravel() {
    // Pictures already set through the bound field win. Ids are not padded here: pet 12 loads
    // "cat-12a" and "cat-12b".
    if (TravelSprite.empty()) {
        const std::string path = "CatTravelImages/cat-" + std::to_string(UniqueID);
        TravelSprite = {engine::Resources::Load<engine::Sprite>(path + "a"), engine::Resources::Load<engine::Sprite>(path + "b")};
    }
    return TravelSprite;
}
