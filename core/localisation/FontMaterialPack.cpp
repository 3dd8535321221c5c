/*
 * Reads the looks of a font from data and hands them out by index. Looks are shared pointers, so
 * labels given the same index share one material.
 */
#include "core/localisation/FontMaterialPack.h"

#include <string>

#include "engine/util/Log.h"

void FontMaterialPack::Material::Fields(engine::FieldBinder& f) {
    f("faceColor", look->faceColor);
    f("outlineWidth", look->outlineWidth);
    f("outlineColor", look->outlineColor);
    f("shadowOffset", look->shadowOffset);
    f("shadowColor", look->shadowColor);
}

std::shared_ptr<engine::FontMaterial> FontMaterialPack::GetMaterial(int Index) const {
    if (materials.empty()) {
        engine::Log::Warning("FontMaterialPack " + name() + " has no materials");
        return nullptr;
    }
    // With three materials, both -1 and 3 give the first one, without a warning.
    if (Index < 0 || static_cast<std::size_t>(Index) >= materials.size()) return materials.front().look;
    return materials[static_cast<std::size_t>(Index)].look;
}
