#pragma once

#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"

// The common base of the pet, item and room records. Whether a record is unlocked lives in the
// preference store, never in the asset, so the base answers "locked" and keeps nothing.
class BaseGameData : public engine::DataAsset {
public:
    void Fields(engine::FieldBinder& f) override {
        f("UniqueID", UniqueID);
        f("roomID", roomID);
        f("sprite", sprite);
    }

    virtual bool IsUnlocked() { return false; }
    virtual void Unlock() {}
    virtual std::shared_ptr<engine::Sprite> GetSprite() { return nullptr; }

    // Frees the picture this record holds, if any.
    void UnloadSprite();

    int UniqueID = 0;
    int roomID = 0;
    std::shared_ptr<engine::Sprite> sprite;
};
