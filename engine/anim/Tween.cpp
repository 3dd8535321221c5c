/*
 * Moves floats of a scene object from recorded start values to given ends. Create binds each float
 * through PropertyBindings and reads its current value, and Play hands the tween to TweenRunner,
 * which calls Step each frame until it returns false. Step turns elapsed seconds into progress
 * within a cycle, and Apply eases that and writes the channels. A killed tween ignores Play and
 * Restart, while a finished one plays again only through Restart.
 */
#include "engine/anim/Tween.h"

#include <cmath>
#include <string>

#include "engine/anim/TweenRunner.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// The order here is the order of the values in `end`. The names carry no component, so BindFloat
// picks the first registered one that has the property.
std::vector<const char*> ChannelNames(TweenProperty property) {
    switch (property) {
        case TweenProperty::Position:
            return {"position.x", "position.y"};
        case TweenProperty::Rotation:
            return {"rotation"};
        case TweenProperty::Scale:
            return {"scale.x", "scale.y"};
        case TweenProperty::Color:
            return {"color.r", "color.g", "color.b", "color.a"};
        case TweenProperty::Alpha:
            return {"color.a"};
    }
    return {};
}

}  // namespace

// The numbers must follow the enum's declaration order. The unnamed parameter only selects the
// overload.
std::span<const EnumName> EnumNames(TweenProperty) {
    static constexpr EnumName names[] = {{"position", 0}, {"rotation", 1}, {"scale", 2}, {"color", 3}, {"alpha", 4}};
    return names;
}

std::span<const EnumName> EnumNames(LoopType) {
    static constexpr EnumName names[] = {{"restart", 0}, {"yoyo", 1}};
    return names;
}

std::shared_ptr<Tween> Tween::Create(SceneObject& target, TweenProperty property, const std::vector<float>& end,
                                     TweenSettings settings) {
    auto tween = std::make_shared<Tween>();
    tween->target = target.ref();
    tween->settings = settings;
    const std::vector<const char*> names = ChannelNames(property);
    // The shorter list decides: a colour with three end values binds r, g and b only.
    for (std::size_t i = 0; i < names.size() && i < end.size(); ++i) {
        auto access = PropertyBindings::BindFloat(target, names[i]);
        if (!access) {
            Log::Error("Tween on '" + target.name() + "': it has no " + names[i] + " to tween");
            // One missing property voids the whole tween, so it never moves half of them. The
            // caller still gets a usable pointer.
            tween->channels.clear();
            tween->killed = true;
            return tween;
        }
        const float from = access->get();
        tween->channels.push_back({std::move(*access), from, end[i]});
    }
    return tween;
}

std::shared_ptr<Tween> Tween::Start(SceneObject& target, TweenProperty property, const std::vector<float>& end,
                                    TweenSettings settings) {
    auto tween = Create(target, property, end, settings);
    tween->Play();
    return tween;
}

void Tween::Configure(const std::vector<float>& end, TweenSettings newSettings) {
    settings = newSettings;
    for (std::size_t i = 0; i < channels.size() && i < end.size(); ++i) channels[i].to = end[i];
}

void Tween::Restart() {
    if (killed) return;
    elapsed = 0;
    isFinished = false;
    // Shows the start values at once, since Step writes nothing during the delay.
    Apply(0);
    Play();
}

void Tween::Play() {
    if (killed || isFinished || isPlaying) return;
    isPlaying = true;
    TweenRunner::Add(shared_from_this());
}

// Elapsed time is kept, so Play resumes from here; the runner drops the tween at its next Step.
void Tween::Pause() { isPlaying = false; }

void Tween::Kill() {
    killed = true;
    isPlaying = false;
}

void Tween::Apply(float progress) {
    const float eased = ApplyEase(settings.ease, progress);
    for (Channel& c : channels) c.access.set(c.from + (c.to - c.from) * eased);
}

bool Tween::Step(double seconds) {
    if (killed || !isPlaying) return false;
    if (!target) {
        Kill();
        return false;
    }
    elapsed += seconds;
    const double active = elapsed - settings.delay;
    if (active < 0) return true;

    const double duration = settings.duration;
    const double total = settings.loops < 0 ? INFINITY : duration * std::max(1, settings.loops);
    // A zero duration ends here even when looping for ever, which keeps the divisions below from
    // dividing by zero.
    if (duration <= 0 || active >= total) {
        const int cycles = std::max(1, settings.loops);
        // An even number of yoyo cycles ends on the way back: two cycles finish at the start
        // values, three at the end values.
        const bool backAtStart = settings.loopType == LoopType::Yoyo && cycles % 2 == 0;
        Apply(backAtStart ? 0.0f : 1.0f);
        isPlaying = false;
        isFinished = true;
        if (onComplete) onComplete();
        return false;
    }
    // With duration 2 and active 2.5, cycle is 1 and progress 0.25; yoyo runs odd cycles
    // backwards, giving 0.75.
    const double cycle = std::floor(active / duration);
    float progress = static_cast<float>((active - cycle * duration) / duration);
    if (settings.loopType == LoopType::Yoyo && static_cast<long long>(cycle) % 2 == 1) progress = 1 - progress;
    Apply(progress);
    return true;
}

}  // namespace engine
