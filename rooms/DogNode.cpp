/*
 * Decides whether a pet spot is visible and which picture it carries. Room load and a change of
 * active pet ask the same test, Stands, and make the spot appear through Show; a tap goes out as
 * an event carrying the spot itself.
 */
#include "rooms/DogNode.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "rooms/status/ActiveDogRecord.h"
#include "rooms/status/PetOwnership.h"

namespace {

// "Rooms/Room_1/RoomDogs/007_a" for pet 7 of room 1.
std::string StandingPicture(int pet, int room) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", pet);
    return "Rooms/Room_" + std::to_string(room) + "/RoomDogs/" + digits + "_a";
}

}  // namespace

void DogNode::Fields(engine::FieldBinder& f) { f("lRenderer", lRenderer); }

void DogNode::OnPointerClick(engine::PointerEventData&) { Tapped(*this); }

void DogNode::InitItem(int room) {
    if (Stands(room)) {
        Show(room);
    } else {
        object().SetActive(false);
    }
}

void DogNode::UpdateDogNode(int room) {
    if (!Stands(room)) {
        object().SetActive(false);
    } else if (!object().activeSelf()) {
        // A spot already visible is left alone, so its picture is not loaded again.
        Show(room);
    }
}

bool DogNode::Stands(int room) const {
    return ActiveDogRecord::IsDogID(LocalID) && PetOwnership::IsOwned(LocalID, room) && ActiveDogRecord::Read(room) != LocalID;
}

void DogNode::Show(int room) {
    if (!lRenderer) lRenderer = engine::RefTo(object().GetComponent<engine::SpriteRenderer>());
    if (lRenderer) {
        // A picture that fails to load leaves the former sprite in place, and the spot still
        // appears.
        if (auto picture = engine::Resources::Load<engine::Sprite>(StandingPicture(LocalID, room))) lRenderer->sprite = picture;
    }
    object().SetActive(true);
}
