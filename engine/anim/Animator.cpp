/*
 * Binds a controller's clips to live properties once, then moves one LayerRun per layer through
 * its states on each step. Rebind gives each distinct path and property a channel number, loads
 * the parameter values and enters the default states; Advance returns at once when that has left
 * no runs. A step moves time on, gathers due events, follows at most one transition per layer and
 * lets Sample write the pose, and the events go to their hooks after the last layer. Layers share
 * the parameter values and the channels, so what an earlier layer consumes or writes affects the
 * later ones.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/AnimationHooks.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// Key and event times are floats authored in seconds; the clock counts whole microseconds. Half a
// microsecond of slack lets an event at 0.1 s fire on the fifth 0.02 s step, as it should.
constexpr double kTimeSlack = 5e-7;
// A frame much longer than a looping clip fires each event at most this many times.
constexpr int kMaxLoopsPerStep = 4;

const char* TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Trigger:
            return "trigger";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Int:
            return "int";
        case ParameterType::Float:
            return "float";
    }
    // Reached by a value the cases above do not list; without it control would run off the end of
    // a function that must return.
    return "?";
}

}  // namespace

// Binds at once, so parameters of the new controller can be set right after this call. A null
// controller leaves no runs, channels or values.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controllerAsset = std::move(controller);
    Rebind();
}

void Animator::Fields(FieldBinder& fields) {
    fields("controller", controllerAsset);
    fields("speed", speed);
}

// Rebinds before connecting, so the first step already finds fresh runs. The delta is read inside
// the callback, so each call takes the length of its own frame.
void Animator::OnEnable() {
    Rebind();
    if (World* world = World::Current()) {
        stage = world->stages.animate.Connect([this] { Advance(TicksToSeconds(Time::Clock().deltaTicks)); });
    }
}

// Stops the steps but clears nothing: runs and values stay readable until the next OnEnable
// rebinds.
void Animator::OnDisable() { stage.Disconnect(); }

// Rebuilds everything that is indexed by the controller. The lists run parallel to it: values to
// parameters, clipBindings to clips, runs to layers, so they must be refilled together.
void Animator::Rebind() {
    machine = controllerAsset;
    channels.clear();
    clipBindings.clear();
    runs.clear();
    values.clear();
    if (!machine) return;

    for (const AnimatorParameter& p : machine->parameters) values.push_back(p.defaultValue);

    // Spans all clips, so two clips that key the same property get the same channel number. Sample
    // relies on that to find the value it has to blend with.
    std::map<std::pair<std::string, std::string>, int> known;
    for (const AnimationClip& clip : machine->clips) {
        ClipBinding binding;
        for (const FloatTrack& track : clip.floats) {
            // The entry starts as -1, so a property that is not found is looked up and warned
            // about once, and later tracks that key it just take over the -1.
            auto [it, added] = known.try_emplace({track.path, track.property}, -1);
            if (added) {
                SceneObject* target = track.path.empty() ? &object() : object().Find(track.path);
                auto access = target ? PropertyBindings::BindFloat(*target, track.property) : std::nullopt;
                if (access) {
                    it->second = static_cast<int>(channels.size());
                    channels.push_back(std::move(*access));
                } else {
                    Log::Warning("Animator on '" + object().name() + "': clip '" + clip.name + "' keys '" + track.path +
                                 ":" + track.property + "', which is not there");
                }
            }
            // Pushed for missing properties too, to keep the list in step with clip.floats.
            binding.floatChannels.push_back(it->second);
        }
        for (const ReferenceTrack& track : clip.references) {
            SceneObject* target = track.path.empty() ? &object() : object().Find(track.path);
            auto access = target ? PropertyBindings::BindReference(*target, track.property) : std::nullopt;
            // One prepared call per key, so that Sample only has to invoke it. A track without a
            // target keeps an empty list, which Sample skips.
            std::vector<std::function<void()>> keys;
            if (access) {
                for (const ReferenceKey& key : track.keys) keys.push_back(access->prepare(key.value));
            } else {
                Log::Warning("Animator on '" + object().name() + "': clip '" + clip.name + "' keys '" + track.path +
                             ":" + track.property + "', which is not there");
            }
            binding.references.push_back(std::move(keys));
        }
        clipBindings.push_back(std::move(binding));
    }
    // Stamp 0 means no pending blend value; generation is raised before each use, so it does not
    // match a fresh stamp.
    scratch.assign(channels.size(), 0.0f);
    stamps.assign(channels.size(), 0);

    runs.resize(machine->layers.size());
    for (std::size_t l = 0; l < runs.size(); ++l) Enter(runs[l], machine->layers[l].defaultState, 0, 0);
}

// Time is in seconds of the new state's clip, blend in seconds of animator time. A blend of 0 cuts
// straight over and also drops a blend still under way.
void Animator::Enter(LayerRun& run, int state, double time, double blend) {
    if (blend > 0) {
        // The old state and time must be saved before they are overwritten below.
        run.from = run.state;
        run.fromTime = run.time;
        run.blend = 0;
        run.blendDuration = blend;
    } else {
        run.from = -1;
        run.blendDuration = 0;
    }
    run.state = state;
    run.time = time;
    // Makes the next step hold the start time and fire events lying exactly on it.
    run.entered = true;
    // Forgets which reference keys were applied, so Sample applies the new state's keys even if
    // their indexes equal the old ones.
    run.appliedKeys.clear();
}

// Finds a parameter by name and checks its type. Both failures log the public method's name from
// `call` and return -1, which setters ignore and getters turn into false or 0.
int Animator::Parameter(std::string_view name, ParameterType type, const char* call) const {
    const int index = machine ? machine->FindParameter(name) : -1;
    if (index < 0) {
        Log::Error("Animator on '" + object().name() + "': " + call + " of parameter '" + std::string(name) +
                   "', which does not exist");
        return -1;
    }
    const ParameterType actual = machine->parameters[static_cast<std::size_t>(index)].type;
    if (actual != type) {
        Log::Error("Animator on '" + object().name() + "': " + call + " of parameter '" + std::string(name) +
                   "', which is a " + TypeName(actual));
        return -1;
    }
    return index;
}

// All types share one float array: flags are stored as 0 or 1, ints as whole floats. The size
// check covers a controller whose parameter list no longer matches the bound values.
void Animator::SetValue(std::string_view name, ParameterType type, float value, const char* call) {
    const int index = Parameter(name, type, call);
    if (index >= 0 && static_cast<std::size_t>(index) < values.size()) values[static_cast<std::size_t>(index)] = value;
}

// The 1 stays until a transition with this trigger among its conditions is taken, or until
// ResetTrigger; it does not expire with the frame.
void Animator::SetTrigger(std::string_view name) { SetValue(name, ParameterType::Trigger, 1, "SetTrigger"); }
void Animator::ResetTrigger(std::string_view name) { SetValue(name, ParameterType::Trigger, 0, "ResetTrigger"); }
void Animator::SetBool(std::string_view name, bool value) {
    SetValue(name, ParameterType::Bool, value ? 1.0f : 0.0f, "SetBool");
}
void Animator::SetInteger(std::string_view name, int value) {
    SetValue(name, ParameterType::Int, static_cast<float>(value), "SetInteger");
}
void Animator::SetFloat(std::string_view name, float value) { SetValue(name, ParameterType::Float, value, "SetFloat"); }

bool Animator::GetBool(std::string_view name) const {
    const int index = Parameter(name, ParameterType::Bool, "GetBool");
    return index >= 0 && static_cast<std::size_t>(index) < values.size() &&
           values[static_cast<std::size_t>(index)] != 0;
}

int Animator::GetInteger(std::string_view name) const {
    const int index = Parameter(name, ParameterType::Int, "GetInteger");
    return index >= 0 && static_cast<std::size_t>(index) < values.size()
               ? static_cast<int>(values[static_cast<std::size_t>(index)])
               : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = Parameter(name, ParameterType::Float, "GetFloat");
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)]
                                                                         : 0.0f;
}

// normalizedTime is a fraction of the clip: 0.5 on a 2 s clip starts at 1.0 s, and negative values
// start at 0. The pose itself changes at the next Advance.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const int layers = machine ? static_cast<int>(machine->layers.size()) : 0;
    for (int l = layer < 0 ? 0 : layer; l < layers && l < static_cast<int>(runs.size()); ++l) {
        const int index = machine->FindState(l, state);
        if (index >= 0) {
            const double length = ClipLength(index, machine->layers[static_cast<std::size_t>(l)]);
            Enter(runs[static_cast<std::size_t>(l)], index, std::max(0.0f, normalizedTime) * length, 0);
            return;
        }
        // A named layer is tried alone; with a negative one the search goes on through the
        // remaining layers.
        if (layer >= 0) break;
    }
    Log::Error("Animator on '" + object().name() + "': Play of state '" + std::string(state) +
               "', which does not exist");
}

// During a blend this is the state being entered, not the one being left. Null for a layer out of
// range or with nothing bound.
const AnimatorState* Animator::CurrentState(int layer) const {
    if (!machine || layer < 0 || layer >= static_cast<int>(runs.size())) return nullptr;
    const auto l = static_cast<std::size_t>(layer);
    return &machine->layers[l].states[static_cast<std::size_t>(runs[l].state)];
}

std::string_view Animator::CurrentStateName(int layer) const {
    const AnimatorState* state = CurrentState(layer);
    return state ? std::string_view(state->name) : std::string_view();
}

// The view points into the bound controller's clip, so it must not outlive that controller.
std::string_view Animator::CurrentClipName(int layer) const {
    const AnimatorState* state = CurrentState(layer);
    if (!state || state->clip < 0) return {};
    return machine->clips[static_cast<std::size_t>(state->clip)].name;
}

// A state without a clip has length 0, which FindTransition treats as already played through.
double Animator::ClipLength(int state, const AnimatorLayer& layer) const {
    const int clip = layer.states[static_cast<std::size_t>(state)].clip;
    return clip < 0 ? 0.0 : machine->clips[static_cast<std::size_t>(clip)].length;
}

// Run times keep growing past the clip's end, so that loops can be counted; they are folded into
// the clip here. At 2.5 s a 1 s loop samples 0.5 s, while a clip that does not loop holds 1 s.
double Animator::SampleTime(int clip, double time) const {
    const AnimationClip& c = machine->clips[static_cast<std::size_t>(clip)];
    // Also keeps fmod from dividing by zero, which would give NaN.
    if (c.length <= 0) return 0;
    if (c.loop) return std::fmod(time, static_cast<double>(c.length));
    return std::min(time, static_cast<double>(c.length));
}

// All conditions must hold, so an empty list passes and the exit time alone decides. Parameter
// indexes go unchecked because the controller's reader resolved them by name.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const TransitionCondition& c : transition.conditions) {
        const float v = values[static_cast<std::size_t>(c.parameter)];
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If:
                holds = v != 0;
                break;
            case ConditionMode::IfNot:
                holds = v == 0;
                break;
            case ConditionMode::Greater:
                holds = v > c.threshold;
                break;
            case ConditionMode::Less:
                holds = v < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = v != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Returns the first transition in list order that may be taken now, or null. `before` is the run's
// time ahead of this step, needed to tell whether an exit time was crossed during it.
const AnimatorTransition* Animator::FindTransition(const AnimatorLayer& layer, const LayerRun& run,
                                                   double before) const {
    const double length = ClipLength(run.state, layer);
    const int clip = layer.states[static_cast<std::size_t>(run.state)].clip;
    const bool loops = clip >= 0 && machine->clips[static_cast<std::size_t>(clip)].loop;
    // Both ends of the step in clip lengths since entry; they pass 1 once the clip has played
    // through. With no length both are 1, so an exit time up to 1 counts as reached.
    const double from = length > 0 ? before / length : 1.0;
    const double to = length > 0 ? run.time / length : 1.0;
    for (const AnimatorTransition& t : layer.transitions) {
        if (t.from != kAnyState && t.from != run.state) continue;
        // Otherwise an any-state transition whose condition stays true would restart its own
        // target on each step.
        if (t.from == kAnyState && t.to == run.state && !t.canTransitionToSelf) continue;
        if (t.hasExitTime) {
            bool reached = to + kTimeSlack >= t.exitTime;
            if (loops && t.exitTime < 1 && length > 0) {
                // On a looping state an exit time below 1 comes round on every loop.
                const double next = std::floor(from - t.exitTime) + 1 + t.exitTime;
                // The next crossing after `from` must lie within the step. With exit time 0.75, a
                // step from 0.5 to 0.8 gives floor(-0.25) + 1 + 0.75 = 0.75 and passes; a step
                // from 0.8 to 1.0 gives 1.75 and waits.
                reached = next <= to + kTimeSlack;
            }
            if (!reached) continue;
        }
        if (ConditionsHold(t)) return &t;
    }
    return nullptr;
}

// Appends the clip's events in the window from `from` to `to`. The start is left out unless
// `inclusive`, so an event on the border of two steps fires in the first of them and not again in
// the second.
void Animator::CollectEvents(int clip, double from, double to, bool inclusive) {
    if (clip < 0) return;
    const AnimationClip& c = machine->clips[static_cast<std::size_t>(clip)];
    if (c.events.empty()) return;
    const double length = c.length;
    if (!c.loop || length <= 0) {
        for (const AnimationEvent& e : c.events) {
            const double at = e.time;
            if ((inclusive ? at + kTimeSlack >= from : at > from + kTimeSlack) && at <= to + kTimeSlack) {
                dueEvents.push_back(&e);
            }
        }
        return;
    }
    // Event times repeat once per loop. On a 1 s clip, a step from 0.9 to 1.2 checks base 0, where
    // an event at 0.95 is due, then base 1, where one at 0.1 is due at 1.1; base 2 ends the
    // search.
    const double firstLoop = std::floor(from / length);
    for (int k = 0; k < kMaxLoopsPerStep; ++k) {
        const double base = (firstLoop + k) * length;
        if (base > to + kTimeSlack) break;
        for (const AnimationEvent& e : c.events) {
            const double at = base + e.time;
            if ((inclusive ? at + kTimeSlack >= from : at > from + kTimeSlack) && at <= to + kTimeSlack) {
                dueEvents.push_back(&e);
            }
        }
    }
}

void Animator::Advance(double seconds) {
    if (!machine || runs.empty()) return;
    // The collected events also point into this controller's clips, so it has to live until the
    // last hook has returned.
    const std::shared_ptr<const AnimatorController> keep = machine;  // a hook may swap it
    // A negative speed gives a step of 0, so the animator holds instead of running backwards.
    const double step = std::max(0.0, seconds * speed);
    dueEvents.clear();

    for (std::size_t l = 0; l < runs.size(); ++l) {
        const AnimatorLayer& layer = keep->layers[l];
        LayerRun& run = runs[l];
        const AnimatorState& state = layer.states[static_cast<std::size_t>(run.state)];
        const double before = run.time;
        // A state just entered spends its first step at its start time, so that pose is shown and
        // its events fire before time moves.
        if (!run.entered) run.time += step * state.speed;
        // Collected before transitions are looked at, so a state left in this step still fires
        // what it reached.
        CollectEvents(state.clip, before, run.time, run.entered);

        // The state being left keeps playing and firing events during the blend. No transition is
        // looked for until the blend is over, so triggers set meanwhile stay set.
        if (run.from >= 0) {
            const AnimatorState& from = layer.states[static_cast<std::size_t>(run.from)];
            const double fromBefore = run.fromTime;
            run.fromTime += step * from.speed;
            CollectEvents(from.clip, fromBefore, run.fromTime, false);
            run.blend += step;
            if (run.blend >= run.blendDuration) run.from = -1;
        } else if (const AnimatorTransition* t = FindTransition(layer, run, before)) {
            // Taking a transition consumes its triggers. The values are shared, so a later layer
            // waiting for the same trigger no longer sees it in this step.
            for (const TransitionCondition& c : t->conditions) {
                if (keep->parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger) {
                    values[static_cast<std::size_t>(c.parameter)] = 0;
                }
            }
            Enter(run, t->to, 0, t->duration);
            // Fires the new state's events at time 0 now, since `entered` is cleared below and the
            // next step leaves its start out.
            CollectEvents(layer.states[static_cast<std::size_t>(run.state)].clip, 0, 0, true);
        }
        run.entered = false;
        Sample(layer, run);
    }

    // Hooks run last: one may set parameters, play states or deactivate the object.
    const std::vector<const AnimationEvent*> events = std::move(dueEvents);
    dueEvents.clear();
    // The list is local, so a hook that steps this animator again cannot disturb it.
    for (const AnimationEvent* e : events) AnimationHooks::Send(object(), *e);
}

// Writes one layer's pose in three passes: values of the state being left go to scratch, the
// current state blends with them and writes, and channels it does not key are written last.
void Animator::Sample(const AnimatorLayer& layer, LayerRun& run) {
    const int clip = layer.states[static_cast<std::size_t>(run.state)].clip;
    const int fromClip = run.from >= 0 ? layer.states[static_cast<std::size_t>(run.from)].clip : -1;
    // A fresh number per call makes all earlier stamps stale without clearing the array.
    ++generation;

    if (fromClip >= 0) {
        const AnimationClip& c = machine->clips[static_cast<std::size_t>(fromClip)];
        const float t = static_cast<float>(SampleTime(fromClip, run.fromTime));
        const ClipBinding& binding = clipBindings[static_cast<std::size_t>(fromClip)];
        for (std::size_t i = 0; i < c.floats.size(); ++i) {
            const int ch = binding.floatChannels[i];
            if (ch < 0) continue;
            scratch[static_cast<std::size_t>(ch)] = c.floats[i].curve.Evaluate(t);
            stamps[static_cast<std::size_t>(ch)] = generation;
        }
    }
    // Rises from 0 to 1 over the blend: 0.1 s into a 0.4 s blend it is 0.25. Without a blend it is
    // 1, which also avoids dividing by zero.
    const float weight =
        run.blendDuration > 0 ? static_cast<float>(std::min(1.0, run.blend / run.blendDuration)) : 1.0f;
    if (clip >= 0) {
        const AnimationClip& c = machine->clips[static_cast<std::size_t>(clip)];
        const float t = static_cast<float>(SampleTime(clip, run.time));
        const ClipBinding& binding = clipBindings[static_cast<std::size_t>(clip)];
        for (std::size_t i = 0; i < c.floats.size(); ++i) {
            const int ch = binding.floatChannels[i];
            if (ch < 0) continue;
            float v = c.floats[i].curve.Evaluate(t);
            // The state being left keyed this channel too, so the two values are mixed. Clearing
            // the stamp keeps the last loop from writing the old value over the result.
            if (stamps[static_cast<std::size_t>(ch)] == generation) {
                v = std::lerp(scratch[static_cast<std::size_t>(ch)], v, weight);
                stamps[static_cast<std::size_t>(ch)] = 0;
            }
            channels[static_cast<std::size_t>(ch)].set(v);
        }
        // Enter emptied the list, so after a state change each entry starts at -1, meaning no key
        // applied yet.
        run.appliedKeys.resize(c.references.size(), -1);
        for (std::size_t i = 0; i < c.references.size(); ++i) {
            const auto& keys = binding.references[i];
            if (keys.empty()) continue;
            const int key = AnimationClip::KeyAt(c.references[i], t);
            // References cannot be mixed, so the current state's keys take effect even at blend
            // weight 0. Each is applied when the key changes, not on each step.
            if (key != run.appliedKeys[i]) {
                run.appliedKeys[i] = key;
                keys[static_cast<std::size_t>(key)]();
            }
        }
    }
    // What only the state being left keys holds its blended-out value.
    for (std::size_t ch = 0; ch < stamps.size(); ++ch) {
        if (stamps[ch] == generation) channels[ch].set(scratch[ch]);
    }
}

}  // namespace engine
