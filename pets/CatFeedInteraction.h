#pragma once

#include <memory>
#include <vector>

#include "pets/CareTool.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

// The food: the pet takes three bites, one each time the food is held to it, and the action ends
// when it is eaten.
class CatFeedInteraction : public CareTool {
public:
    static constexpr int Bites = 3;

    void Fields(engine::FieldBinder& f) override;

    engine::Ref<engine::SpriteRenderer> FishObject;
    // Fishes[n] shows the food with n bites left.
    std::vector<std::shared_ptr<engine::Sprite>> Fishes;
    // Bites left.
    int FoodValue = Bites;

protected:
    engine::SceneObject* PointerObject() const override;
    void Prepare() override;
    void Begin() override;
    bool Finished() const override { return FoodValue <= 0; }
    void Stroke(Doggo& pet) override;

private:
    void ShowFood();
};
