#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"
#include "progression/wardrobe/BoutiqueShelf.h"
#include "rooms/wardrobe/BoutiqueSObject.h"
#include "rooms/wardrobe/eBoutiqueTypes.h"

class BoutiqueLogPage;
class BoutiqueSlot;
class BoutiqueUISelected;
class DoggoUI;
class UIDragger;

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

// The wardrobe: the pets of the loaded room one at a time on a preview figure, a tab per kind of
// wearable and a paged grid in two views. In the shop (wearables not owned yet) whatever is tried
// on is summed in coins and gems and bought at once, which also dresses the pet in it; in the
// wardrobe (owned wearables) the pet's outfit is chosen and saved. The room's pet re-dresses after
// either, and closing after a change offers to share the new look once the pet is home.
class BoutiqueWindow : public engine::Component, public BoutiqueShelf {
public:
    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // The pet shown: which of the room's owned pets.
    void SetCat();
    // Shows pet `value`, the first owned pet when it is not owned in the room.
    void SetCat(int value);
    void NextCat();
    void PreviousCat();
    // The tabs.
    void SetShop(int value);
    void SetShop(eBoutiqueTypes bType);
    // The view switch, shop or wardrobe.
    void ToggleShop();
    void SetColors(bool value);
    void CreateLists(eBoutiqueTypes type);
    void DressForShop();
    void ItemSlotSelected(BoutiqueSlot& value) override;
    bool isCurrentlySelected(const BoutiqueSObject* sObj) const override;
    // The badges' take-off buttons.
    void UnEquipObj(int objID);
    void UnequipAll();
    void CheckPrice();
    void Buy();
    // The wardrobe view's ready button: saves the outfit chosen.
    void EquipItem();
    static int BoutiqueID(const BoutiqueSObject* bSObj);
    static std::shared_ptr<BoutiqueSObject> BoutiqueByID(eBoutiqueTypes type, int id);
    void ChangePageInit(int PagesToMove);
    // The page arrows.
    void ChangePage(int PagesToMove);
    void UpdatePageCounter(int Page);
    void SetCircles();

    const std::vector<std::shared_ptr<BoutiqueSObject>>& ShownList() const override {
        return isShop ? shopBoutiqueObjects : ownBoutiqueObjects;
    }
    const BoutiqueSlot* HighlightedSlot() const override { return actualSelected.Get(); }
    // The pet shown; none while the room has none to show.
    std::optional<int> ShownPet() const;
    const std::shared_ptr<BoutiqueSObject>& Chosen(eBoutiqueTypes type) const;

    int catID = 0;
    bool isShop = true;
    eBoutiqueTypes actualShop = eBoutiqueTypes::Horn;
    int goldCost = 0;
    int premiumCost = 0;
    bool changed = false;
    std::vector<std::shared_ptr<BoutiqueSObject>> allBoutiqueObjects, shopBoutiqueObjects, ownBoutiqueObjects;

    engine::Ref<engine::Label> catName;
    engine::Ref<DoggoUI> dogObj;
    engine::Ref<engine::Image> dresserIcon;
    std::shared_ptr<engine::Sprite> shop, house;
    std::vector<engine::Ref<engine::Image>> colorChangeOBJs;
    engine::Color orangeCol{1, 0.6f, 0.25f, 1};
    engine::Color blueCol{0.35f, 0.6f, 1, 1};
    engine::Ref<BoutiqueUISelected> hatSlot, faceSlot, neckSlot, shoesSlot;
    engine::Color selectedTypeColor{0.55f, 0.85f, 0.45f, 1};
    std::vector<engine::Ref<BoutiqueLogPage>> pagesShop;
    engine::Ref<UIDragger> shopDragger;
    engine::Ref<engine::SceneObject> noItemsShop, noItemsOwn;
    engine::Ref<engine::SceneObject> PageIndexToken;
    std::vector<engine::Ref<engine::SceneObject>> PageCircles;
    engine::Ref<engine::Image> goldBtn, gemsBtn, buyBtn;
    engine::Ref<engine::SceneObject> plusBtn, readyBtn;
    engine::Ref<engine::Label> goldTxt, gemsTxt;
    engine::Color yellowColor{1, 0.85f, 0.3f, 1};
    engine::Color purpleColor{0.7f, 0.5f, 1, 1};
    engine::Color redColor{0.9f, 0.3f, 0.3f, 1};
    engine::Ref<engine::SceneObject> shareNewLook;

private:
    BoutiqueUISelected* Badge(eBoutiqueTypes type) const;
    void PutOnPreview(eBoutiqueTypes type, int index);
    void TakeAllOffPreview();
    // Dresses the room's pet from its stored outfit again.
    static void RedressRoomPet();

    std::array<std::shared_ptr<BoutiqueSObject>, 4> chosen;  // by kind: hat, face, neck, shoes
    engine::Ref<BoutiqueSlot> actualSelected;
    engine::Connection pageCounter;
};
