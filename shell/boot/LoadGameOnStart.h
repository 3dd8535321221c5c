#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class SplashSceneLoader;

// The splash scene's start of the game's load: the splash has no opening to wait for, so the load
// begins as soon as the splash starts.
class LoadGameOnStart : public engine::Component {
public:
    engine::Ref<SplashSceneLoader> loader;  // this object's when not set

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
};
