/*
 * Unloads a record's picture, then clears the pointer, so a second call does nothing.
 */
#include "core/data/BaseGameData.h"

#include "engine/assets/Resources.h"

void BaseGameData::UnloadSprite() {
    if (!sprite) return;
    engine::Resources::Unload(sprite);
    sprite.reset();
}
