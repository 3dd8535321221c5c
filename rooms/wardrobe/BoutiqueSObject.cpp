/*
 * Finds a wearable's pictures in its resource folder and sorts them by name into shop, front,
 * side, sleeve and eye sprites. The sprite getters run LoadSprites first, so pictures dropped by
 * UnloadAll come back at the next request.
 */
#include "rooms/wardrobe/BoutiqueSObject.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/util/Log.h"

namespace {

bool Holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string Folder(eBoutiqueTypes type, int id) {
    char digits[16];
    // Pads to at least three digits: id 7 gives "007", id 1234 stays "1234".
    std::snprintf(digits, sizeof digits, "%03d", id);
    return "Boutique/" + std::string(BoutiqueTypeName(type)) + "/" + digits;
}

}  // namespace

void BoutiqueSObject::Fields(engine::FieldBinder& f) {
    f("id", id);
    // "type" names the asset's own kind in the file.
    f("boutiqueType", type);
    f("baseColor", baseColor);
    f("price", price);
    f("currency", currency);
    f("isNew", isNew);
}

void BoutiqueSObject::LoadSprites() {
    // Assigned below only when a name matches, so a value from an earlier call is cleared first.
    outsideSprite = nullptr;
    insideSprite = nullptr;
    const std::string folder = Folder(type, id);
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    if (!pictureNames) {
        // The folder is read once; its pictures come from the resources on every call.
        pictures = engine::Resources::LoadAll<engine::Sprite>(folder);
        // Created even when the folder is empty, so an empty folder is scanned and warned about
        // once.
        pictureNames.emplace();
        for (const auto& picture : pictures) pictureNames->push_back(picture->name);
        if (pictures.empty()) engine::Log::Warning("BoutiqueSObject: no pictures in \"" + folder + "\"");
    } else {
        for (const std::string& name : *pictureNames) {
            if (auto picture = engine::Resources::Load<engine::Sprite>(folder + "/" + name)) pictures.push_back(picture);
        }
    }
    if (pictures.empty()) return;
    // A lone picture serves as shop, front and side view whatever its name.
    if (pictures.size() == 1) {
        const auto& only = pictures.front();
        shopSprite = frontSprite = sideSprite = only;
        if (Holds(only->name, "_O_")) outsideSprite = only;
        if (Holds(only->name, "_I_")) insideSprite = only;
        return;
    }
    for (const auto& picture : pictures) {
        if (Holds(picture->name, "sleeve")) {
            pawsSprite = picture;
        } else {
            // The last picture without "sleeve" in its name wins all three views, so load order
            // matters. With "a_O_1" then "a_I_1", the first becomes the outside sprite, the second
            // the inside sprite and also the shop, front and side view.
            shopSprite = frontSprite = sideSprite = picture;
        }
        if (Holds(picture->name, "_O_")) outsideSprite = shopSprite;
        if (Holds(picture->name, "_I_")) insideSprite = shopSprite;
    }
}

std::shared_ptr<engine::Sprite> BoutiqueSObject::GetShopSprite() {
    LoadSprites();
    if (type == eBoutiqueTypes::Shirt) shopSprite = sideSprite;
    return shopSprite ? shopSprite : frontSprite;
}

std::shared_ptr<engine::Sprite> BoutiqueSObject::GetFrontSprite() {
    LoadSprites();
    return frontSprite;
}

std::shared_ptr<engine::Sprite> BoutiqueSObject::GetSideSprite() {
    LoadSprites();
    return sideSprite ? sideSprite : frontSprite;
}

std::shared_ptr<engine::Sprite> BoutiqueSObject::GetPawsSprite() {
    LoadSprites();
    return pawsSprite;
}

std::shared_ptr<engine::Sprite> BoutiqueSObject::GetEyeInsideSprite() {
    LoadSprites();
    return insideSprite;
}

std::shared_ptr<engine::Sprite> BoutiqueSObject::GetEyeOutsideSprite() {
    LoadSprites();
    return outsideSprite;
}

void BoutiqueSObject::UnloadAll() {
    // The references go first, since a picture still held here would count as in use. pictureNames
    // stays, so the next getter loads by name without scanning the folder.
    shopSprite = frontSprite = sideSprite = nullptr;
    engine::Resources::UnloadUnused();
}
