#pragma once

#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/ui/FontMaterial.h"

// The looks of one language's font (plain, outlined, shadowed ...), which a label picks by number.
// A data asset: { "type": "FontMaterialPack", "materials": [ { "faceColor": ..., "outlineWidth": 2 } ] }.
class FontMaterialPack : public engine::DataAsset {
public:
    struct Material {
        std::shared_ptr<engine::FontMaterial> look = std::make_shared<engine::FontMaterial>();
        void Fields(engine::FieldBinder& f);
    };
    std::vector<Material> materials;

    void Fields(engine::FieldBinder& f) override { f("materials", materials); }

    // materials[Index]; the first one for an index outside the list; none (with a warning) for a
    // pack without materials.
    std::shared_ptr<engine::FontMaterial> GetMaterial(int Index) const;
};
