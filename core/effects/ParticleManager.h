#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/effects/CurvedAnimation.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Math.h"

// Pays rewards as icons that fly to the HUD counters, one at a time or as a timed bunch, from a
// pool of icons that only grows. A bunch of n icons runs the interval call on each of the first
// n - 1 arrivals and the end call on the last, so callers pay one unit per early icon and the
// rest with the last. A reward is always paid: while the HUD is hidden (icons could not fly) the
// calls run at once without icons, and a bunch cut short (or asked of an inactive manager) pays
// what it had not launched yet.
class ParticleManager : public engine::Component {
public:
    enum class eParticleTarget { coins = 0, gems = 1, fish = 2, book = 3 };
    using Callback = std::function<void()>;

    // Published once before the first frame.
    static inline engine::Ref<ParticleManager> instance;

    // New icons come from this template, under CanvasRect.
    std::shared_ptr<engine::ObjectTemplate> CurrencyTemplate;
    // The HUD canvas area; the icons fly under it while its parent object is active.
    engine::Ref<engine::RectTransform> CanvasRect;
    // The counters, by eParticleTarget.
    std::vector<engine::Ref<engine::SceneObject>> ParticleTargets;
    // Icon pictures: 0 coins, 1 gems, 2 the minigame score.
    std::vector<std::shared_ptr<engine::Sprite>> ParticleSprites;

    // Launches `steps` icons `delay` seconds apart. `iSprite` may be none (the icon keeps its
    // last picture); any call may be empty.
    void SpawnBunch(int steps, engine::Vec2 ImagePosition, std::shared_ptr<engine::Sprite> iSprite,
                    eParticleTarget Target, float delay, Callback endCallback, Callback intervalCallback,
                    Callback spawnCallback = {});
    void SpawnBunch(int steps, engine::Vec2 ImagePosition, std::shared_ptr<engine::Sprite> iSprite,
                    engine::Ref<engine::SceneObject> TargetTransform, float delay, Callback endCallback,
                    Callback intervalCallback, Callback spawnCallback = {});
    // One icon to a HUD counter.
    void SpawnParticle(engine::Vec2 origin, std::shared_ptr<engine::Sprite> iSprite, eParticleTarget target,
                       Callback endCallBack);
    // One icon to any object, shown or not.
    void SpawnParticle(engine::Vec2 origin, std::shared_ptr<engine::Sprite> iSprite,
                       engine::Ref<engine::SceneObject> target, Callback endCallBack);
    // Where a room object shows on the icons' canvas: its screen point through the main camera, on
    // CanvasRect's plane. Launch points of room objects go through it; zero when there is no camera
    // or canvas to work it out with.
    engine::Vec2 transformWorldToCanvas(const engine::SceneObject& WorldObject) const;
    // A picture of ParticleSprites; none, with a warning, outside the list.
    std::shared_ptr<engine::Sprite> ParticleSprite(int index) const;

    std::size_t idleIcons() const { return currencyPool.size(); }

    void Fields(engine::FieldBinder& f) override;
    void Start() override;

private:
    using Launch = std::function<void(Callback)>;

    // The icons' canvas is shown (the HUD and everything above it active).
    bool IconsShown() const;
    void Fly(engine::Vec2 origin, engine::Vec2 target, const std::shared_ptr<engine::Sprite>& iSprite,
             Callback endCallBack);
    // The front idle icon, made when the pool is empty; none when no icon can be made.
    CurvedAnimation* IdleIcon();
    void ReturnToPool(CurvedAnimation& icon);
    ParticleManager& Launcher();
    void StartBunch(int steps, float delay, Launch launch, Callback endCallback, Callback intervalCallback,
                    Callback spawnCallback);
    engine::Sequence Bunch(int steps, float delay, Launch launch, Callback endCallback, Callback intervalCallback,
                           Callback spawnCallback);

    std::deque<engine::Ref<CurvedAnimation>> currencyPool;
};

std::span<const engine::EnumName> EnumNames(ParticleManager::eParticleTarget);
