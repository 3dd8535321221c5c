/*
 * Shows one pet's face or the unknown icon under the pivot and passes taps on as events with the
 * pet's id. Slots are redrawn in place, so each drawing replaces the former face, and the locked
 * flag decides whether a tap is passed on.
 */
#include "pets/CatLogSlot.h"

#include <string>
#include <vector>

#include "core/popups/PopUpManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

CatLogSlot::CatLogSlot() {
    // The static local registers the reset once however many slots are built; the reset drops the
    // listeners of both shared events.
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] {
            ProfileAsked.DisconnectAll();
            WardrobePetPicked.DisconnectAll();
        });
        return true;
    }();
    (void)resetRegistered;
}

void CatLogSlot::Fields(engine::FieldBinder& f) { f("pivot", pivot); }

void CatLogSlot::ShowFace(const std::shared_ptr<engine::ObjectTemplate>& face) {
    object().SetActive(true);
    if (!pivot && object().ChildCount() > 0) pivot = object().GetChild(0)->ref();
    engine::SceneObject* under = pivot.Get();
    if (!under) return;
    // The children are copied out first, because destroying one may change the list being walked.
    std::vector<engine::SceneObject*> old;
    for (const auto& child : under->children()) old.push_back(child.get());
    for (engine::SceneObject* child : old) engine::Destroy(child);
    if (face) engine::Instantiate(face, under);
}

void CatLogSlot::InjectData(const std::shared_ptr<engine::ObjectTemplate>& face, engine::Color, engine::Color, int id) {
    catId = id;
    isLocked = false;
    ShowFace(face);
}

void CatLogSlot::ShowAsLocked(const std::shared_ptr<engine::Sprite>&) {
    ShowFace(engine::Resources::Load<engine::ObjectTemplate>(kUnknownPet));
    isLocked = true;
}

void CatLogSlot::DisableSlot() { object().SetActive(false); }

bool CatLogSlot::Ask(engine::Event<int>& asked, const char* nobody) const {
    if (isLocked) return false;
    if (asked.Empty()) {
        engine::Log::Warning(std::string("CatLogSlot: ") + nobody);
        return false;
    }
    asked(catId);
    return true;
}

void CatLogSlot::OnClick() { Ask(ProfileAsked, "there is no profile window to open"); }

void CatLogSlot::OnBoutiqueClick() {
    // The picker closes only after the pet was handed over, so a locked slot or a missing wardrobe
    // leaves it open.
    if (!Ask(WardrobePetPicked, "there is no wardrobe to dress the pet")) return;
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->Back();
}
