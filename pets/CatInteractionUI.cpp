#include "pets/CatInteractionUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/platform/Input.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "pets/CatFeedInteraction.h"
#include "pets/CatPetinteraction.h"
#include "pets/CatWashInteraction.h"

void CatInteractionUI::Fields(engine::FieldBinder& f) {
    f("catPetInteraction", catPetInteraction);
    f("catFeedInteraction", catFeedInteraction);
    f("catWashInteraction", catWashInteraction);
}

// A care action needs the window, so the flags are first set once it is awake.
void CatInteractionUI::Awake() {
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] {
            OnInteraction = false;
            checkMouseDown = false;
        });
        return true;
    }();
    (void)resetRegistered;
}

void CatInteractionUI::FixedUpdate() {
    if (OnInteraction && !checkMouseDown && !engine::Input::GetMouseButton(0)) OnInteraction = false;
}

namespace {

// A care window without the tool cannot care: the action ends at once, so the pet is not held.
template <class Tool>
void StartTool(CatInteractionUI& window, const engine::Ref<Tool>& tool, Doggo& caller, const char* name) {
    if (!tool) {
        engine::Log::Error(std::string("CatInteractionUI: there is no ") + name + " tool");
        window.InteractionFinished(caller);
        return;
    }
    tool->Start(caller, [window = window.self<CatInteractionUI>()](Doggo& pet) {
        if (window) window->InteractionFinished(pet);
    });
}

}  // namespace

void CatInteractionUI::EnablePetUI(Doggo& Caller) { StartTool(*this, catPetInteraction, Caller, "petting"); }

void CatInteractionUI::EnableFeedUI(Doggo& Caller) { StartTool(*this, catFeedInteraction, Caller, "feeding"); }

void CatInteractionUI::EnableWashUI(Doggo& Caller) { StartTool(*this, catWashInteraction, Caller, "washing"); }

void CatInteractionUI::InteractionFinished(Doggo&) { checkMouseDown = false; }
