#pragma once

#include <memory>
#include <vector>

#include "engine/util/Event.h"

namespace engine {

class Tween;
class World;

// Steps the playing tweens of the running world in its animate stage, on game time.
class TweenRunner {
public:
    static void Add(std::shared_ptr<Tween> tween);
    static std::size_t PlayingCount();

private:
    static TweenRunner& Instance();
    void Attach();
    void StepAll();

    std::vector<std::shared_ptr<Tween>> playing;
    World* world = nullptr;
    Connection stage;
};

}  // namespace engine
