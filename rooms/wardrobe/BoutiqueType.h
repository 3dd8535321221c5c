#pragma once

#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "rooms/wardrobe/BoutiqueSObject.h"

// The catalogue of one kind of wearable. A wearable's place in it is what the store keeps, so a
// catalogue only ever grows at its end.
class BoutiqueType : public engine::DataAsset {
public:
    void Fields(engine::FieldBinder& f) override;

    // None for an index outside the list.
    std::shared_ptr<BoutiqueSObject> GetWereable(int id) const;

    std::vector<std::shared_ptr<BoutiqueSObject>> Clothes;
};
