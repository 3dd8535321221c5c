#pragma once

#include <string>

namespace engine {
class InputField;
class Label;
}  // namespace engine

// Setting a text in the current language's font.
class ExtensionMethods {
public:
    // A label not yet in the current language's font takes that font and material MaterialId of
    // its pack; a label already in it keeps its material. Then the text is set.
    static void UpdateText(engine::Label& label, std::string text, int MaterialId = 0);
    // The same for the label of a field the player types in; the material stays as it is.
    static void UpdateText(engine::InputField& field, std::string text, int MaterialId = 0);

    // The most a pet's name shows: what the profile's name field takes.
    static constexpr int kLongestDogName = 14;
    // Pet `id`'s name in `room`, cut to kLongestDogName.
    static std::string DogName(int id, int room);
    // Sets a label to that name, drawn as the player typed it: tags in it show as they stand.
    static void UpdateDogName(engine::Label& label, int id, int room, int MaterialId = 0);
};
