#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/util/Math.h"

namespace engine {
class Image;
}  // namespace engine

// One cover piece over a memento picture. As the pet earns it, it flashes to a shine colour,
// then white, and fades away; it stays in place, invisible.
class MementoPuzzlePiece : public engine::Component {
public:
    // The piece's own image.
    engine::Image* mRenderer();
    void FadeOut(engine::Color ToTransition);

private:
    engine::Sequence FadeOutRoutine(engine::Color ToTransition);

    engine::Ref<engine::Image> image;
    engine::SequenceHandle FadeRoutine;
};
