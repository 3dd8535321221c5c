#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/wallet/eCurrencyType.h"
#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"
#include "engine/util/Math.h"
#include "rooms/wardrobe/eBoutiqueTypes.h"

// One wearable: its kind, price and tint, and the folder of its pictures,
// "Boutique/<kind>/<id in three digits>/". A single picture is the whole wearable; an eye pair
// marks its outer and inner pictures "_O_" and "_I_"; a shirt's "sleeve" dresses the paws.
// Every getter reads the pictures afresh, so none stays loaded for a wearable out of sight.
class BoutiqueSObject : public engine::DataAsset {
public:
    void Fields(engine::FieldBinder& f) override;

    void LoadSprites();
    std::shared_ptr<engine::Sprite> GetShopSprite();
    std::shared_ptr<engine::Sprite> GetFrontSprite();
    std::shared_ptr<engine::Sprite> GetSideSprite();
    std::shared_ptr<engine::Sprite> GetPawsSprite();
    std::shared_ptr<engine::Sprite> GetEyeInsideSprite();
    std::shared_ptr<engine::Sprite> GetEyeOutsideSprite();
    void UnloadAll();

    // Whether it has a price the wallet can pay: coins or gems.
    bool IsPriced() const { return currency == eCurrencyType::coin || currency == eCurrencyType::gem; }

    int id = 0;
    eBoutiqueTypes type = eBoutiqueTypes::Horn;
    engine::Color baseColor{1, 1, 1, 1};
    int price = 0;
    eCurrencyType currency = eCurrencyType::coin;
    bool isNew = false;

    std::shared_ptr<engine::Sprite> shopSprite, frontSprite, sideSprite, pawsSprite, outsideSprite, insideSprite;

private:
    // The names of the folder's pictures, in load order, once it was read.
    std::optional<std::vector<std::string>> pictureNames;
};
