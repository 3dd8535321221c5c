#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"

class BFD_Audio;
class BFDKitty;
class CatSlot;
class MementoPicture;

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

// The trip strip's gift reveal of a memento piece: the pet's memento picture shows under its
// covers and the piece it brought fades out. The piece is kept and the trip counted as it opens.
class BFD_Memento : public engine::Component {
public:
    static inline engine::Event<int> OnBFDClose;
    static inline engine::Event<int> OnBFDMiddle;

    void Fields(engine::FieldBinder& f) override;

    // Opens the reveal of the slot's first find, a Memento.
    void TriggerBFD(CatSlot& slot);
    // Targets of the screen's animation and controls.
    void CallUnlockPiece();
    void GiveGoldReward();
    void RunMementoTutorial() {}
    void Disable();

    engine::Ref<engine::CanvasGroup> ShareButton;
    engine::Ref<engine::Label> PuzzleLabel;
    engine::Ref<engine::Label> MementoRandomWordLabel;
    engine::Ref<MementoPicture> puzzle;
    engine::Ref<engine::Image> puzzleImage;
    engine::Color ShineColor{1, 1, 1, 1};
    engine::Ref<BFDKitty> bfdKitty;
    engine::Ref<BFD_Audio> bfdAudio;
    std::vector<engine::Ref<engine::Image>> mementoPieces;

    int mementoToUnlock = 0;
    int RewardToGive = 0;
};
