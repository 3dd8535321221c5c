/*
 * Shows the instructions of a minigame by picking a sprite from a list and looking up a text by
 * number. Fields binds the list and the two targets, and SetInstructions then fills them. Picture
 * and text are handled apart, so one can be missing without stopping the other.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "engine/assets/FieldBinder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"

// The minigame screen: its instructions, a picture and a text per minigame.
class MiniGameUI : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> instructionSprites;
    engine::Ref<engine::Image> instructionImage;
    engine::Ref<engine::Label> instructionLabel;

    void Fields(engine::FieldBinder& f) override {
        f("instructionSprites", instructionSprites);
        f("instructionImage", instructionImage);
        f("instructionLabel", instructionLabel);
    }

    // The picture wraps around the pictures there are; the text is "MiniGame_" + value.
    void SetInstructions(int value) {
        // Signed, so that the remainder below works on a negative value.
        const int count = static_cast<int>(instructionSprites.size());
        // Also keeps the remainder below from dividing by zero.
        if (count == 0) {
            engine::Log::Warning("MiniGameUI: no instruction pictures; minigame " + std::to_string(value) +
                                 " shows none");
        } else if (instructionImage) {
            // Adding count lifts a negative remainder: with 3 pictures, 5 gives 2 and -1 gives 2.
            instructionImage->sprite = instructionSprites[static_cast<std::size_t>(((value % count) + count) % count)];
        }
        // The text key uses value unwrapped.
        if (instructionLabel) {
            ExtensionMethods::UpdateText(*instructionLabel, LanguageWizard::GetGameText("MiniGame_" + std::to_string(value)));
        }
    }
};
