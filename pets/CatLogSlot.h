#pragma once

#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"

// One cell of the pet album's pages: an owned pet's face, or the unknown-pet icon for one still
// to be found.
class CatLogSlot : public engine::Component {
public:
    static constexpr const char* kUnknownPet = "AnimationSprites/Dogs/UnknownCatIcon";

    // A tap on an owned pet asks for its profile; the main canvas opens it.
    static inline engine::Event<int> ProfileAsked;
    // A tap on an owned pet in the wardrobe's pet picker asks the wardrobe to dress that pet.
    static inline engine::Event<int> WardrobePetPicked;

    CatLogSlot();
    void Fields(engine::FieldBinder& f) override;

    // The face of an owned pet; the colours are the face template's own business.
    void InjectData(const std::shared_ptr<engine::ObjectTemplate>& face, engine::Color eyes, engine::Color mouth, int id);
    // The unknown-pet icon; the picture is not used.
    void ShowAsLocked(const std::shared_ptr<engine::Sprite>& picture);
    void DisableSlot();
    // Bound to the slot's button in the album: a pet still to find has no profile.
    void OnClick();
    // Bound to the slot's button in the wardrobe's pet picker: an owned pet goes to the wardrobe
    // and the picker closes; a pet still to find stays where it is.
    void OnBoutiqueClick();

    int catId = 0;
    bool isLocked = false;
    // Where the face goes; the slot's first child when unset.
    engine::Ref<engine::SceneObject> pivot;

private:
    void ShowFace(const std::shared_ptr<engine::ObjectTemplate>& face);
    // Tells `asked` of an owned pet; false for a pet still to find or nobody to tell.
    bool Ask(engine::Event<int>& asked, const char* nobody) const;
};
