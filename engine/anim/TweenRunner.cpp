#include "engine/anim/TweenRunner.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

TweenRunner& TweenRunner::Instance() {
    static TweenRunner runner;
    return runner;
}

// Tweens belong to the world that runs when they start; a new world starts with none.
void TweenRunner::Attach() {
    World* current = World::Current();
    if (current == world && stage.Connected()) return;
    playing.clear();
    world = current;
    stage = current ? current->stages.animate.Connect([this] { StepAll(); }) : Connection();
}

void TweenRunner::Add(std::shared_ptr<Tween> tween) {
    TweenRunner& runner = Instance();
    runner.Attach();
    if (std::find(runner.playing.begin(), runner.playing.end(), tween) == runner.playing.end()) {
        runner.playing.push_back(std::move(tween));
    }
}

std::size_t TweenRunner::PlayingCount() { return Instance().playing.size(); }

void TweenRunner::StepAll() {
    const double seconds = TicksToSeconds(Time::Clock().deltaTicks);
    // A completion callback may start tweens: step those from the next frame.
    std::vector<std::shared_ptr<Tween>> now = playing;
    for (const auto& tween : now) {
        if (!tween->Step(seconds)) std::erase(playing, tween);
    }
}

}  // namespace engine
