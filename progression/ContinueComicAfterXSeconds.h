#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

class Comic;

// On a comic panel: a panel's animation event or control moves the comic on by itself after a
// while.
class ContinueComicAfterXSeconds : public engine::Component {
public:
    engine::Ref<Comic> theComic;
    float waitSeconds = 2;  // game time

    void Fields(engine::FieldBinder& f) override;

    void NextStepOnCall();

private:
    engine::Sequence Continue();
};
