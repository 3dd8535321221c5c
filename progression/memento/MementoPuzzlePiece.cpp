/*
 * Runs a cover's fade as a sequence that recolours its image once per fixed step, from its current
 * colour to the shine, to white, to clear.
 */
#include "progression/memento/MementoPuzzlePiece.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kClear{1, 1, 1, 0};

}  // namespace

engine::Image* MementoPuzzlePiece::mRenderer() {
    if (!image) image = engine::RefTo(object().GetComponent<engine::Image>());
    return image.Get();
}

void MementoPuzzlePiece::FadeOut(engine::Color ToTransition) {
    // A fade still running would fight over the colour. The object is switched on because
    // UpdatePuzzle hides the covers of owned pieces.
    StopSequence(FadeRoutine);
    object().SetActive(true);
    FadeRoutine = StartSequence(FadeOutRoutine(ToTransition));
}

engine::Sequence MementoPuzzlePiece::FadeOutRoutine(engine::Color ToTransition) {
    engine::Image* cover = mRenderer();
    if (!cover) co_return;
    struct Phase {
        engine::Color from, to;
        float step;
    };
    const Phase phases[] = {{cover->color, ToTransition, 0.05f}, {ToTransition, kWhite, 0.1f}, {kWhite, kClear, 0.1f}};
    for (const Phase& phase : phases) {
        for (float t = 0; t <= 1; t += phase.step) {
            cover->color = engine::Color::Lerp(phase.from, phase.to, t);
            co_await engine::NextFixedStep();
        }
    }
    // Summed float steps may pass 1 without landing on it, so the end colour is set outright.
    cover->color = kClear;
}
