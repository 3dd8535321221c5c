#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/BaseGameData.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/util/Math.h"

// A pet of a room's roster: its tints, the scale of its figure and where its pictures live.
// UniqueID is the pet's id within the room, roomID the room's.
class CatData : public BaseGameData {
public:
    void Fields(engine::FieldBinder& f) override;

    // The face picture, "AnimationSprites/Dogs/Room_<rrr>/Cat Face Skins/Skin<iii>", loaded on
    // every call and kept in `sprite`.
    std::shared_ptr<engine::Sprite> GetSprite() override;
    // The face object at the same path.
    std::shared_ptr<engine::ObjectTemplate> GetUnicornFace();
    // The figure's parts by lower-case name, from "AnimationSprites/Dogs/Room_<rrr>/Skin<iii>";
    // built on first use, the first of two names that differ only in case wins.
    const std::map<std::string, std::shared_ptr<engine::Sprite>>& textureDict();
    // The two pictures of the trip strip: the asset's own, else "CatTravelImages/cat-<id>a" and "b".
    const std::vector<std::shared_ptr<engine::Sprite>>& GetSpriteTravel();

    engine::Color faceColor{1, 1, 1, 1};
    engine::Color eyesColor{1, 1, 1, 1};
    engine::Color mementoColor{1, 1, 1, 1};
    float finalScale = 100;
    std::vector<std::shared_ptr<engine::Sprite>> TravelSprite;

private:
    std::string FolderPath() const;

    std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>>> _textureDict;
};
