#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class DoggoUI;

namespace engine {
class Label;
}  // namespace engine

// The card of a newly bought pet: its figure on one of the card's backgrounds, its name and its
// description. Closing the card leads to the pet album.
class DogCard : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void OnDisable() override;

    void OpenCard(int id);

    engine::Ref<engine::SceneObject> DogLog;
    std::vector<engine::Ref<engine::SceneObject>> backgrounds;
    engine::Ref<engine::SceneObject> shareBTN;
    engine::Ref<engine::Label> dogName;
    engine::Ref<engine::Label> dogText;
    engine::Ref<DoggoUI> uiDOG;

private:
    bool opened = false;
};
