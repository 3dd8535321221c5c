/*
 * Runs the wardrobe: it sorts one kind's wearables into shop and owned lists, lets the player try
 * them on a preview pet, and saves what is bought or worn. Its state hangs on catID, isShop,
 * actualShop and chosen, the pick for each kind. Grid pages and slots read the lists through
 * BoutiqueShelf and report a pick to ItemSlotSelected, which updates badge, preview and price. Buy
 * and EquipItem then store the picks under a wearer made from pet and room. Changing pet, kind or
 * view rebuilds the lists and goes back to page 0.
 */
#include "progression/wardrobe/BoutiqueWindow.h"

#include <algorithm>
#include <string>

#include "core/localisation/ExtensionMethods.h"
#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "core/widgets/PageToken.h"
#include "core/widgets/UIDragger.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefTransaction.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Services.h"
#include "progression/wardrobe/BoutiqueLogPage.h"
#include "progression/wardrobe/BoutiqueSlot.h"
#include "progression/wardrobe/BoutiqueUISelected.h"
#include "rooms/CatManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/DogHappyness.h"
#include "rooms/Doggo.h"
#include "rooms/DressUnicorn.h"
#include "rooms/GameHud.h"
#include "rooms/LoadedRoom.h"
#include "rooms/status/ActiveDogRecord.h"
#include "rooms/status/DoggoUI.h"
#include "rooms/wardrobe/BoutiqueManager.h"

namespace {

constexpr int kNameMaterial = 9;
constexpr int kHappynessForANewLook = 100;

int Kind(eBoutiqueTypes type) { return static_cast<int>(type); }

void SetImageColour(const engine::Ref<engine::Image>& image, engine::Color colour) {
    if (engine::Image* i = image.Get()) i->color = colour;
}

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.Get()) i->object().SetActive(shown);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

}  // namespace

void BoutiqueWindow::Fields(engine::FieldBinder& f) {
    f("catName", catName);
    f("dogObj", dogObj);
    f("dresserIcon", dresserIcon);
    f("shop", shop);
    f("house", house);
    f("colorChangeOBJs", colorChangeOBJs);
    f("orangeCol", orangeCol);
    f("blueCol", blueCol);
    f("hatSlot", hatSlot);
    f("faceSlot", faceSlot);
    f("neckSlot", neckSlot);
    f("shoesSlot", shoesSlot);
    f("selectedTypeColor", selectedTypeColor);
    f("pagesShop", pagesShop);
    f("shopDragger", shopDragger);
    f("noItemsShop", noItemsShop);
    f("noItemsOwn", noItemsOwn);
    f("PageIndexToken", PageIndexToken);
    f("PageCircles", PageCircles);
    f("goldBtn", goldBtn);
    f("plusBtn", plusBtn);
    f("gemsBtn", gemsBtn);
    f("buyBtn", buyBtn);
    f("readyBtn", readyBtn);
    f("goldTxt", goldTxt);
    f("gemsTxt", gemsTxt);
    f("yellowColor", yellowColor);
    f("purpleColor", purpleColor);
    f("redColor", redColor);
    f("shareNewLook", shareNewLook);
}

void BoutiqueWindow::OnEnable() {
    // A function-local static is set once, so the reset is registered a single time however often
    // windows open.
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { BoutiqueShelf::instance.Reset(); });
        return true;
    }();
    (void)resetRegistered;
    // The first window stays the shelf; a later one takes over only if the ref has gone empty.
    if (!BoutiqueShelf::instance) BoutiqueShelf::instance = self();
    // The handler holds this, so OnDisable must disconnect it.
    pageCounter = BoutiqueLogPage::PageChanged.Connect([this](int page) { UpdatePageCounter(page); });
    const int room = LoadedRoom::ID();
    const std::vector<int> pets = CatManager::UnlockedCats();
    const int active = room < 0 ? 0 : ActiveDogRecord::Read(room);
    const auto found = std::find(pets.begin(), pets.end(), active);
    // catID is a place in the list of unlocked pets, not a pet's id: with pets 0, 4 and 7 and pet
    // 4 active, it becomes 1. A pet not in the list gives the first place.
    catID = found == pets.end() ? 0 : static_cast<int>(found - pets.begin());
    SetCat();
    isShop = true;
    actualShop = eBoutiqueTypes::Horn;
    SetShop(actualShop);
    DressForShop();
    // Comes last because the dressing above may bring back picks from an earlier opening; the shop
    // starts with nothing chosen.
    UnequipAll();
    changed = false;
}

void BoutiqueWindow::OnDisable() {
    pageCounter.Disconnect();
    const int room = LoadedRoom::ID();
    // Buy and EquipItem set changed, so browsing alone does not offer a look to share. Outside a
    // room there is no trip date to read.
    if (!changed || room < 0) return;
    // No new look to share while the pet is away on its trip.
    if (DateEvents::GetDate(CatTravelController::ReturnDateKey(room)) < engine::TrustedTime().Now()) {
        engine::SetShown(shareNewLook, true);
    }
}

std::optional<int> BoutiqueWindow::ShownPet() const {
    const std::vector<int> pets = CatManager::UnlockedCats();
    if (pets.empty()) return std::nullopt;
    // Wrapping keeps the place valid if the list is shorter than when catID was set: place 3 with
    // 3 pets gives place 0.
    return pets[static_cast<std::size_t>(engine::SafeMod(catID, static_cast<int>(pets.size())))];
}

const std::shared_ptr<BoutiqueSObject>& BoutiqueWindow::Chosen(eBoutiqueTypes type) const {
    // Returned by reference, so the empty answer has to outlive the call.
    static const std::shared_ptr<BoutiqueSObject> none;
    return IsBoutiqueType(Kind(type)) ? chosen[Kind(type)] : none;
}

// The slot names do not follow the kinds: Wings uses neckSlot and Shirt uses shoesSlot.
BoutiqueUISelected* BoutiqueWindow::Badge(eBoutiqueTypes type) const {
    switch (type) {
        case eBoutiqueTypes::Horn: return hatSlot.Get();
        case eBoutiqueTypes::Eyes: return faceSlot.Get();
        case eBoutiqueTypes::Wings: return neckSlot.Get();
        case eBoutiqueTypes::Shirt: return shoesSlot.Get();
    }
    return nullptr;
}

void BoutiqueWindow::PutOnPreview(eBoutiqueTypes type, int index) {
    const DoggoUI* preview = dogObj.Get();
    DressUnicorn* figure = preview ? preview->dressOBJ.Get() : nullptr;
    if (!figure) return;
    switch (type) {
        case eBoutiqueTypes::Horn: figure->SetHorn(index); break;
        case eBoutiqueTypes::Eyes: figure->SetEyes(index); break;
        case eBoutiqueTypes::Wings: figure->SetWings(index); break;
        case eBoutiqueTypes::Shirt: figure->SetShirt(index); break;
    }
}

void BoutiqueWindow::TakeAllOffPreview() {
    // An index of -1 means nothing worn, here and in SetCatWear.
    for (eBoutiqueTypes type : kBoutiqueTypes) PutOnPreview(type, -1);
}

void BoutiqueWindow::RedressRoomPet() {
    const Doggo* pet = Doggo::instance.Get();
    if (DressUnicorn* figure = pet ? pet->dressOBJ.Get() : nullptr) figure->DressUp(-1);
}

void BoutiqueWindow::SetCat() {
    const std::optional<int> pet = ShownPet();
    DoggoUI* preview = dogObj.Get();
    if (preview) preview->object().SetActive(pet.has_value());
    if (!pet) {
        SetText(catName, "");
        return;
    }
    if (preview) preview->SetDog(*pet, -1);
    if (engine::Label* label = catName.Get()) {
        ExtensionMethods::UpdateDogName(*label, *pet, LoadedRoom::ID(), kNameMaterial);
    }
    // DressForShop puts picks on the figure but does not strip kinds without one, so the figure is
    // bared first.
    TakeAllOffPreview();
    SetColors(isShop);
    DressForShop();
    SetShop(actualShop);
}

// Takes a pet's id, while catID stores its place; an id that is not unlocked falls back to the
// first pet.
void BoutiqueWindow::SetCat(int value) {
    const std::vector<int> pets = CatManager::UnlockedCats();
    const auto found = std::find(pets.begin(), pets.end(), value);
    catID = found == pets.end() ? 0 : static_cast<int>(found - pets.begin());
    SetCat();
}

void BoutiqueWindow::NextCat() {
    const int count = static_cast<int>(CatManager::UnlockedCats().size());
    catID = engine::SafeMod(catID + 1, count);
    SetCat();
}

void BoutiqueWindow::PreviousCat() {
    const int count = static_cast<int>(CatManager::UnlockedCats().size());
    // Adding count first keeps the value from going below zero: with 4 pets, stepping back from
    // place 0 gives 3.
    catID = engine::SafeMod(count + catID - 1, count);
    SetCat();
}

void BoutiqueWindow::SetShop(int value) {
    actualShop = static_cast<eBoutiqueTypes>(value);
    SetShop(actualShop);
}

// Works from actualShop, so callers set that before the call.
void BoutiqueWindow::SetShop(eBoutiqueTypes) {
    SetColors(isShop);
    CreateLists(actualShop);
    // The pages draw from the new lists, so those are built first.
    ChangePageInit(0);
    engine::SetShown(noItemsShop, false);
    engine::SetShown(noItemsOwn, false);
    const bool empty = ShownList().empty();
    if (UIDragger* grid = shopDragger.Get()) grid->object().SetActive(!empty);
    if (empty) engine::SetShown(isShop ? noItemsShop : noItemsOwn, true);
    CheckPrice();
}

void BoutiqueWindow::ToggleShop() {
    isShop = !isShop;
    // Picks do not carry over between the views. From the wardrobe to the shop everything comes
    // off; the other way DressForShop reloads what the pet wears.
    UnequipAll();
    SetShop(actualShop);
    DressForShop();
}

// Also sets the view itself, which SetShop and DressForShop go by.
void BoutiqueWindow::SetColors(bool value) {
    isShop = value;
    for (const auto& image : colorChangeOBJs) SetImageColour(image, isShop ? orangeCol : blueCol);
    if (engine::Image* icon = dresserIcon.Get()) icon->sprite = isShop ? shop : house;
}

void BoutiqueWindow::CreateLists(eBoutiqueTypes type) {
    if (IsBoutiqueType(Kind(type))) {
        allBoutiqueObjects = BoutiqueManager::Catalogue(type).Clothes;
        if (BoutiqueUISelected* badge = Badge(type)) badge->SetColor(selectedTypeColor);
    }
    // The highlighted slot belongs to the grid being replaced; drawing the new one picks it again
    // if the chosen wearable is on a page.
    actualSelected.Reset();
    shopBoutiqueObjects.clear();
    ownBoutiqueObjects.clear();
    for (int index = 0; index < static_cast<int>(allBoutiqueObjects.size()); ++index) {
        const auto& wearable = allBoutiqueObjects[index];
        if (!wearable) continue;
        if (BoutiqueManager::IsWereableUnlocked(type, index)) {
            ownBoutiqueObjects.push_back(wearable);
        } else if (wearable->isNew) {
            // New wearables go to the front one by one, so they end up in reverse: A, B new, C, D
            // new becomes D, B, A, C.
            shopBoutiqueObjects.insert(shopBoutiqueObjects.begin(), wearable);
        } else {
            shopBoutiqueObjects.push_back(wearable);
        }
    }
    SetCircles();
}

// In the wardrobe view the picks are replaced by what the pet is stored as wearing; in the shop
// view the current picks stay. Badges and preview are then brought into line with them.
void BoutiqueWindow::DressForShop() {
    if (!isShop) {
        const int count = static_cast<int>(CatManager::UnlockedCats().size());
        catID = engine::SafeMod(catID, count);
        if (const std::optional<int> pet = ShownPet()) {
            const int wearer = BoutiqueManager::WearerID(*pet, LoadedRoom::ID());
            for (eBoutiqueTypes type : kBoutiqueTypes) {
                chosen[Kind(type)] = BoutiqueByID(type, BoutiqueManager::GetCatWear(type, wearer));
            }
        }
    }
    if (engine::Image* icon = dresserIcon.Get()) icon->sprite = isShop ? shop : house;
    for (eBoutiqueTypes type : kBoutiqueTypes) {
        BoutiqueUISelected* badge = Badge(type);
        if (const auto& wearable = chosen[Kind(type)]) {
            if (badge) badge->Equip(wearable->GetShopSprite(), wearable->baseColor);
            PutOnPreview(type, BoutiqueID(wearable.get()));
        } else if (badge) {
            badge->Unequip();
        }
    }
}

// Called by a tap and also by DrawItems when it redraws the chosen wearable, so it has to bear
// being called again with the same pick.
void BoutiqueWindow::ItemSlotSelected(BoutiqueSlot& value) {
    if (!IsBoutiqueType(Kind(actualShop))) return;
    const auto& wearable = chosen[Kind(actualShop)] = value.GetSlotObj();
    if (BoutiqueUISelected* badge = Badge(actualShop)) {
        badge->Equip(wearable ? wearable->GetShopSprite() : nullptr, wearable ? wearable->baseColor : engine::Color{1, 1, 1, 1});
    }
    PutOnPreview(actualShop, BoutiqueID(wearable.get()));
    // A redraw may pass the slot already highlighted; clearing that one is skipped.
    if (BoutiqueSlot* previous = actualSelected.Get(); previous && previous != &value) previous->DeselectSlot();
    actualSelected = engine::RefTo(&value);
    value.SelectSlot();
    CheckPrice();
}

bool BoutiqueWindow::isCurrentlySelected(const BoutiqueSObject* sObj) const {
    return sObj && Chosen(actualShop).get() == sObj;
}

void BoutiqueWindow::UnEquipObj(int objID) {
    if (!IsBoutiqueType(objID)) return;
    const auto type = static_cast<eBoutiqueTypes>(objID);
    chosen[objID] = nullptr;
    if (BoutiqueUISelected* badge = Badge(type)) badge->Unequip();
    PutOnPreview(type, -1);
    // The highlight is in the open kind's grid, so taking off another kind leaves it alone.
    if (type == actualShop) {
        if (BoutiqueSlot* highlighted = actualSelected.Get()) highlighted->DeselectSlot();
    }
    CheckPrice();
}

void BoutiqueWindow::UnequipAll() {
    for (eBoutiqueTypes type : kBoutiqueTypes) UnEquipObj(Kind(type));
    TakeAllOffPreview();
}

// Adds up what is still to be paid: a horn for 200 coins and wings for 5 gems, neither owned, plus
// an owned shirt give goldCost 200 and premiumCost 5, which shows both prices, the plus and the
// buy button.
void BoutiqueWindow::CheckPrice() {
    goldCost = premiumCost = 0;
    for (const auto& wearable : chosen) {
        if (!wearable || BoutiqueManager::IsWereableUnlocked(*wearable)) continue;
        // A sum stopped at the top of its range cannot wrap to a negative price, which would look
        // affordable.
        if (wearable->currency == eCurrencyType::coin) goldCost = engine::SaturatingAdd(goldCost, wearable->price);
        if (wearable->currency == eCurrencyType::gem) premiumCost = engine::SaturatingAdd(premiumCost, wearable->price);
    }
    ShowImage(gemsBtn, premiumCost > 0);
    SetText(gemsTxt, std::to_string(premiumCost) + "<sprite=26>");
    ShowImage(goldBtn, goldCost > 0);
    SetText(goldTxt, std::to_string(goldCost) + "<sprite=29>");
    engine::SetShown(plusBtn, goldCost > 0 && premiumCost > 0);
    ShowImage(buyBtn, goldCost > 0 || premiumCost > 0);
    engine::SetShown(readyBtn, goldCost == 0 && premiumCost == 0);

    // Buy starts in its normal colour and either shortage turns it red, so this line has to come
    // before both checks.
    SetImageColour(buyBtn, selectedTypeColor);
    if (Inventory::CanSpend(eCurrencyType::coin, goldCost)) {
        SetImageColour(goldBtn, yellowColor);
    } else {
        SetImageColour(goldBtn, redColor);
        SetImageColour(buyBtn, redColor);
    }
    if (Inventory::CanSpend(eCurrencyType::gem, premiumCost)) {
        SetImageColour(gemsBtn, purpleColor);
    } else {
        SetImageColour(gemsBtn, redColor);
        SetImageColour(buyBtn, redColor);
    }
}

void BoutiqueWindow::Buy() {
    const std::optional<int> pet = ShownPet();
    if (!pet) return;
    CheckPrice();
    if (Inventory::GetCoinCount() < goldCost || Inventory::GetGemCount() < premiumCost) {
        // Too little of either currency buys nothing: the player is sent to the store and the
        // picks stay in chosen.
        if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->Back();
        if (GameHud* hud = GameHud::instance.Get()) hud->EnableStore();
        SoundManager::Play(eSoundClips::Enter_Store);
        return;
    }
    {
        // The price and the wearables are kept together or not at all.
        engine::PrefTransaction purchase(engine::Prefs(), engine::Durability::PowerSafe);
        Inventory::PurchaseWithCoins(goldCost);
        Inventory::PurchaseWithGems(premiumCost);
        const int wearer = BoutiqueManager::WearerID(*pet, LoadedRoom::ID());
        for (const auto& wearable : chosen) {
            // The same test as in CheckPrice, so an owned wearable is neither charged for nor
            // unlocked again.
            if (!wearable || BoutiqueManager::IsWereableUnlocked(*wearable)) continue;
            const int index = BoutiqueID(wearable.get());
            BoutiqueManager::UnlockWereable(wearable->type, index);
            BoutiqueManager::SetCatWear(wearable->type, wearer, index);
        }
        purchase.Commit();
    }
    CheckPrice();
    // Has to follow the loop above, since it empties chosen; turning to the wardrobe then reads
    // back the outfit just stored.
    ToggleShop();
    RedressRoomPet();
    changed = true;
    SoundManager::Play(eSoundClips::Coin_1);
    if (DogHappyness* happyness = DogHappyness::instance.Get()) happyness->AddHappyness(kHappynessForANewLook);
}

// Saves the outfit kind by kind: an empty kind is stored as -1, an owned pick by its id, and a
// pick not yet bought leaves what was stored before.
void BoutiqueWindow::EquipItem() {
    const std::optional<int> pet = ShownPet();
    if (!pet) return;
    {
        engine::PrefTransaction outfit;
        const int wearer = BoutiqueManager::WearerID(*pet, LoadedRoom::ID());
        for (eBoutiqueTypes type : kBoutiqueTypes) {
            const auto& wearable = chosen[Kind(type)];
            if (!wearable) {
                BoutiqueManager::SetCatWear(type, wearer, -1);
            } else if (BoutiqueManager::IsWereableUnlocked(*wearable)) {
                BoutiqueManager::SetCatWear(type, wearer, BoutiqueID(wearable.get()));
            }
        }
        outfit.Commit();
    }
    RedressRoomPet();
    changed = true;
}

int BoutiqueWindow::BoutiqueID(const BoutiqueSObject* bSObj) { return BoutiqueManager::GetSObjectID(bSObj); }

std::shared_ptr<BoutiqueSObject> BoutiqueWindow::BoutiqueByID(eBoutiqueTypes type, int id) {
    return BoutiqueManager::GetWereable(type, id);
}

void BoutiqueWindow::ChangePageInit(int PagesToMove) {
    for (std::size_t i = 0; i < pagesShop.size(); ++i) {
        if (BoutiqueLogPage* page = pagesShop[i].Get()) {
            // Neighbouring pages get neighbouring numbers: with 0 the first is sent to page 0 and
            // the second to page 1.
            page->ForceToPageTwo(PagesToMove + static_cast<int>(i));
            page->DrawItems();
        }
    }
}

void BoutiqueWindow::ChangePage(int PagesToMove) {
    for (const auto& ref : pagesShop) {
        if (BoutiqueLogPage* page = ref.Get()) {
            page->ForceToPage(PagesToMove);
            page->DrawItems();
        }
    }
}

void BoutiqueWindow::UpdatePageCounter(int Page) { MovePageToken(PageIndexToken, PageCircles, Page); }

void BoutiqueWindow::SetCircles() {
    const int n = static_cast<int>(ShownList().size());
    for (std::size_t i = 0; i < PageCircles.size(); ++i) {
        // Circle i shows when page i exists: 12 wearables give (12 - 1) / 12 = 0, one circle, and
        // 13 give two. An empty list also shows one, as -1 / 12 rounds to 0.
        engine::SetShown(PageCircles[i], (n - 1) / BoutiqueLogPage::totalSlots >= static_cast<int>(i));
    }
}
