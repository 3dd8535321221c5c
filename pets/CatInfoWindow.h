#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"

class CatInfoWindow;
class DoggoUI;

namespace engine {
class Button;
class InputField;
class Label;
}  // namespace engine

using CatInfoEvent = engine::Event<CatInfoWindow&>;

// A pet's profile: its name to edit, its description and dressed figure, arrows through the
// room's owned pets and the button that makes the shown pet the room's active one.
class CatInfoWindow : public engine::Component {
public:
    // A pet took a new name; the window's ID names it.
    static inline CatInfoEvent NameChanged;

    CatInfoWindow();
    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

    void CallInfo(int CatId);
    // Steps through the owned pets, wrapping; a pet not owned counts as standing before the first.
    void ChangeDog(int value);
    // Keeps a typed name that is not blank and differs from the one shown; otherwise the field
    // shows the pet's name again and nothing is kept.
    void SetName(const std::string& NewName);
    void ChoseDog();
    // The find button: closes the windows and pans the room to where the shown pet stands.
    void CallTarget();
    // Whether the shown pet can become the active one: an owned pet other than the active one,
    // while no trip of the room is under way.
    bool CanChoose() const;

    static std::string CustomNameKey(int id, int room);

    // The pet shown last.
    int ID = 0;
    engine::Ref<engine::InputField> nameLabel;
    engine::Ref<engine::Label> MementoMessage;
    engine::Ref<DoggoUI> dogUI;
    engine::Ref<engine::Button> choseDogBTN;

private:
    void ShowName();
};
