/*
 * Sends reward icons flying to a target and hands each one a callback to run on arrival.
 * SpawnBunch wraps its arguments in a launch function, Bunch calls that once per step, and
 * SpawnParticle finds the target's position for Fly, which takes an icon from the pool. When an
 * icon's animation ends, ReturnToPool puts it back. Wherever no icon can fly, the callback runs at
 * once instead, so a new early exit has to pay as well.
 */
#include "core/effects/ParticleManager.h"

#include <string>
#include <utility>

#include "engine/assets/FieldBinder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Log.h"

namespace {

// The calls of a bunch that its icons have not carried off yet. When the bunch is cut short (its
// manager deactivated or gone) the rest is paid at once, so no reward is lost.
class UnpaidIcons {
public:
    UnpaidIcons(int steps, ParticleManager::Callback end, ParticleManager::Callback interval)
        : steps(steps), end(std::move(end)), interval(std::move(interval)) {}
    // A copy would pay the same calls a second time from its own destructor.
    UnpaidIcons(const UnpaidIcons&) = delete;
    UnpaidIcons& operator=(const UnpaidIcons&) = delete;
    // After a bunch that ran to its end nothing is left here; otherwise the remaining calls run
    // now, the end call last.
    ~UnpaidIcons() { PayRest(); }

    void PayRest() {
        while (next < steps) {
            // An empty call is skipped but still counts as taken, so the loop ends.
            if (ParticleManager::Callback call = TakeNext()) call();
        }
    }

    // The call the next icon carries: the end call for the last, the interval call before it.
    ParticleManager::Callback TakeNext() {
        // With 3 steps, i = 0 and 1 give the interval call and i = 2 the end call. A single step
        // gives the end call alone, and with 0 steps neither call is ever taken.
        const int i = next++;
        return i == steps - 1 ? end : interval;
    }
    bool done() const { return next >= steps; }

private:
    int steps;
    int next = 0;
    ParticleManager::Callback end;
    ParticleManager::Callback interval;
};

void Pay(const ParticleManager::Callback& call) {
    if (call) call();
}

}  // namespace

std::span<const engine::EnumName> EnumNames(ParticleManager::eParticleTarget) {
    static constexpr engine::EnumName names[] = {{"coins", 0}, {"gems", 1}, {"fish", 2}, {"book", 3}};
    return names;
}

void ParticleManager::Fields(engine::FieldBinder& f) {
    f("CurrencyTemplate", CurrencyTemplate);
    f("CanvasRect", CanvasRect);
    f("ParticleTargets", ParticleTargets);
    f("ParticleSprites", ParticleSprites);
}

void ParticleManager::Start() { instance = self<ParticleManager>(); }

void ParticleManager::SpawnBunch(int steps, engine::Vec2 ImagePosition, std::shared_ptr<engine::Sprite> iSprite,
                                 eParticleTarget Target, float delay, Callback endCallback,
                                 Callback intervalCallback, Callback spawnCallback) {
    // The launcher is looked up for each icon, not once for the bunch, so an icon comes from
    // whichever manager is published at that moment.
    Launch launch = [ImagePosition, iSprite, Target, this](Callback call) {
        Launcher().SpawnParticle(ImagePosition, iSprite, Target, std::move(call));
    };
    StartBunch(steps, delay, std::move(launch), std::move(endCallback), std::move(intervalCallback),
               std::move(spawnCallback));
}

void ParticleManager::SpawnBunch(int steps, engine::Vec2 ImagePosition, std::shared_ptr<engine::Sprite> iSprite,
                                 engine::Ref<engine::SceneObject> TargetTransform, float delay,
                                 Callback endCallback, Callback intervalCallback, Callback spawnCallback) {
    // The target is held as a reference and its position read at each launch, so later icons of a
    // bunch head for where it has moved to.
    Launch launch = [ImagePosition, iSprite, TargetTransform, this](Callback call) {
        Launcher().SpawnParticle(ImagePosition, iSprite, TargetTransform, std::move(call));
    };
    StartBunch(steps, delay, std::move(launch), std::move(endCallback), std::move(intervalCallback),
               std::move(spawnCallback));
}

void ParticleManager::StartBunch(int steps, float delay, Launch launch, Callback endCallback,
                                 Callback intervalCallback, Callback spawnCallback) {
    // An inactive manager runs no bunch, but the reward is paid all the same.
    if (!object().activeInHierarchy()) {
        // PayRest empties the count, so the temporary's destructor finds nothing more to pay.
        UnpaidIcons(steps, std::move(endCallback), std::move(intervalCallback)).PayRest();
        return;
    }
    StartSequence(Bunch(steps, delay, std::move(launch), std::move(endCallback), std::move(intervalCallback),
                        std::move(spawnCallback)));
}

engine::Sequence ParticleManager::Bunch(int steps, float delay, Launch launch, Callback endCallback,
                                        Callback intervalCallback, Callback spawnCallback) {
    // Lives as long as the sequence does, so a bunch dropped during a wait still pays through the
    // destructor.
    UnpaidIcons unpaid(steps, std::move(endCallback), std::move(intervalCallback));
    while (!unpaid.done()) {
        // Once taken, a call belongs to its icon and is no longer covered by the destructor.
        launch(unpaid.TakeNext());
        Pay(spawnCallback);
        // The wait follows the last icon too: 3 steps with a delay of 0.1 launch at about 0, 0.1
        // and 0.2 seconds, and the sequence ends at about 0.3.
        co_await engine::Wait(delay);
    }
}

void ParticleManager::SpawnParticle(engine::Vec2 origin, std::shared_ptr<engine::Sprite> iSprite,
                                    eParticleTarget target, Callback endCallBack) {
    // A negative target becomes a huge index here and fails the same size check as one past the
    // end.
    const auto index = static_cast<std::size_t>(target);
    if (index >= ParticleTargets.size() || !ParticleTargets[index]) {
        engine::Log::Warning("ParticleManager: no particle target " + std::to_string(static_cast<int>(target)) +
                             "; the reward is paid without an icon");
        return Pay(endCallBack);
    }
    Fly(origin, ParticleTargets[index]->transform().position(), iSprite, std::move(endCallBack));
}

void ParticleManager::SpawnParticle(engine::Vec2 origin, std::shared_ptr<engine::Sprite> iSprite,
                                    engine::Ref<engine::SceneObject> target, Callback endCallBack) {
    if (!target) {
        engine::Log::Warning("ParticleManager: the particle target is gone; the reward is paid without an icon");
        return Pay(endCallBack);
    }
    Fly(origin, target->transform().position(), iSprite, std::move(endCallBack));
}

engine::Vec2 ParticleManager::transformWorldToCanvas(const engine::SceneObject& WorldObject) const {
    const engine::Camera* camera = engine::Camera::main();
    const engine::RectTransform* rect = CanvasRect.Get();
    if (!camera || !rect) return {0, 0};
    const engine::Canvas* canvas = rect->object().GetComponentInParent<engine::Canvas>();
    engine::Vec2 onCanvas;
    if (!engine::RectTransform::ScreenPointToWorldPointInRectangle(
            *rect, camera->WorldToScreenPoint(WorldObject.transform().position()),
            canvas ? canvas->eventCamera() : nullptr, onCanvas)) {
        return {0, 0};
    }
    return onCanvas;
}

std::shared_ptr<engine::Sprite> ParticleManager::ParticleSprite(int index) const {
    // The sign is tested before the cast to an unsigned type. An empty slot inside the list is
    // returned as none without a warning.
    if (index < 0 || static_cast<std::size_t>(index) >= ParticleSprites.size()) {
        engine::Log::Warning("ParticleManager: no particle sprite " + std::to_string(index));
        return nullptr;
    }
    return ParticleSprites[static_cast<std::size_t>(index)];
}

bool ParticleManager::IconsShown() const { return CanvasRect && CanvasRect->object().activeInHierarchy(); }

void ParticleManager::Fly(engine::Vec2 origin, engine::Vec2 target, const std::shared_ptr<engine::Sprite>& iSprite,
                          Callback endCallBack) {
    // A hidden HUD shows no icon, but the reward is still paid.
    if (!IconsShown()) return Pay(endCallBack);
    // The icon is still at the front of the pool after this call, whether it was waiting there or
    // has just been made.
    CurvedAnimation* icon = IdleIcon();
    if (!icon) return Pay(endCallBack);
    // An icon without a new call keeps none: the last flight cleared its own.
    if (endCallBack) icon->endCall = std::move(endCallBack);
    if (iSprite) {
        if (engine::Image* image = icon->mRenderer()) image->sprite = iSprite;
    }
    // Taken out before Play, so that an arrival puts the icon back into a pool it has already left
    // and it is never listed twice.
    currencyPool.pop_front();
    icon->Play(origin, target);
}

CurvedAnimation* ParticleManager::IdleIcon() {
    while (!currencyPool.empty() && !currencyPool.front()) currencyPool.pop_front();  // destroyed with the HUD
    // Icons return at the back and leave from the front, so the one idle longest flies next.
    if (!currencyPool.empty()) return currencyPool.front().Get();

    engine::SceneObject* parent = CanvasRect ? CanvasRect->objectPtr() : nullptr;
    engine::SceneObject* made = parent ? engine::Instantiate(CurrencyTemplate, parent) : nullptr;
    CurvedAnimation* icon = made ? made->GetComponent<CurvedAnimation>() : nullptr;
    if (!icon) {
        engine::Log::Warning("ParticleManager: no reward icon could be made; the reward is paid without an icon");
        return nullptr;
    }
    made->transform().SetLocalScale({1, 1});
    // Subscribed once, when the icon is made. Doing it again on reuse would return the icon to the
    // pool several times per flight.
    Listen(icon->AnimationEnd, [this](CurvedAnimation& arrived) { ReturnToPool(arrived); });
    // The pool is empty at this point, so the new icon becomes the front one that Fly removes.
    currencyPool.push_back(engine::RefTo(icon));
    return icon;
}

void ParticleManager::ReturnToPool(CurvedAnimation& icon) {
    icon.object().SetActive(false);
    currencyPool.push_back(engine::RefTo(&icon));
}

// A bunch can be timed by one manager while its icons come from the published one; with none
// published, this manager's own pool serves.
ParticleManager& ParticleManager::Launcher() { return instance ? *instance : *this; }
