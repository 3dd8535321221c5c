#pragma once

#include <memory>
#include <vector>

#include "engine/fx/SpriteMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "engine/util/Math.h"

class CatData;

// A pet figure built of sprite parts that dresses itself from a pet's data: the mouth and eyes
// take the pet's tints, every other part the pet's own picture of that part.
class BFDKitty : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;

    void FillData(CatData& data);
    // Set-up of a figure: takes every sprite part below it, inactive ones too, except the tongue
    // and eyebrows (and, of the deformed parts, the mouth), which keep their own looks.
    void SetRenderers();
    void SetClothes(const std::vector<engine::Ref<engine::SpriteRenderer>>& spriteList,
                    const std::shared_ptr<engine::Sprite>& cloth, engine::Color baseColor);

    int SkinID = 0;
    std::vector<engine::Ref<engine::SpriteRenderer>> catRenderers;
    std::vector<engine::Ref<engine::SpriteMesh>> catDeformers;
    engine::Ref<engine::Label> NameLabel;
    // Wearable slots, dressed by the wardrobe.
    std::vector<engine::Ref<engine::SpriteRenderer>> bHatFront, bHatSide, bMask, bNeck, bShoesFront, bShoesSide;
};
