/*
 * Turns the JSON text of a controller into an AnimatorController whose cross-references are plain
 * indexes. Parse hands the document to Read, which takes parameters, then clips, then layers,
 * because states name clips and conditions name parameters. The small readers check each value and
 * take a `where` text that says which part of the asset a message is about. A failed check throws
 * a Problem, which Parse catches, logs and turns into null, so a half-read controller is not
 * returned. Animator indexes with the results without checking them again, so a new kind of
 * reference must be resolved here as well.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"

namespace engine {

namespace {

using nlohmann::json;

// The first problem found while reading; the whole asset is refused.
struct Problem {
    std::string text;
};

// Being noreturn, it can stand as the last statement of a function that returns a value, as in
// ParseType.
[[noreturn]] void Fail(std::string text) { throw Problem{std::move(text)}; }

// Returns a reference into the document, which must outlive it. On a value that is not an object
// find gives end(), so that case is reported as a missing member.
const json& Member(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) Fail(where + " has no \"" + key + "\"");
    return *it;
}

std::string Text(const json& object, const char* key, const std::string& where) {
    const json& value = Member(object, key, where);
    if (!value.is_string()) Fail(where + ": \"" + key + "\" is not a text");
    return value.get<std::string>();
}

// The range is checked on the double, before the cast: 1e39 is a fine double but does not fit a
// float.
float Number(const json& value, const std::string& where) {
    if (!value.is_number()) Fail(where + " is not a number");
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) Fail(where + " is out of range");
    return static_cast<float>(d);
}

// The fallback covers an absent member; one that is present but null or a text is still an error.
float OptionalNumber(const json& object, const char* key, float fallback, const std::string& where) {
    auto it = object.find(key);
    return it == object.end() ? fallback : Number(*it, where + " \"" + key + "\"");
}

bool OptionalBool(const json& object, const char* key, bool fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) Fail(where + ": \"" + key + "\" is not true or false");
    return it->get<bool>();
}

// A missing list reads as an empty one. The empty array is static because the function returns a
// reference.
const json& Array(const json& object, const char* key, const std::string& where) {
    static const json empty = json::array();
    auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) Fail(where + ": \"" + key + "\" is not a list");
    return *it;
}

ParameterType ParseType(const std::string& type, const std::string& where) {
    if (type == "trigger") return ParameterType::Trigger;
    if (type == "bool") return ParameterType::Bool;
    if (type == "int") return ParameterType::Int;
    if (type == "float") return ParameterType::Float;
    Fail(where + ": unknown type \"" + type + "\"");
}

// Accepts any known mode; whether it suits the parameter's type is checked where the condition is
// read.
ConditionMode ParseMode(const std::string& mode, const std::string& where) {
    static const std::map<std::string, ConditionMode> modes{
        {"if", ConditionMode::If},     {"ifNot", ConditionMode::IfNot},   {"greater", ConditionMode::Greater},
        {"less", ConditionMode::Less}, {"equals", ConditionMode::Equals}, {"notEqual", ConditionMode::NotEqual}};
    auto it = modes.find(mode);
    if (it == modes.end()) Fail(where + ": unknown mode \"" + mode + "\"");
    return it->second;
}

// How SetTangents fills in the slopes of keys that bring none of their own.
enum class Interpolation { Smooth, Linear, Constant };

Interpolation ParseInterpolation(const std::string& name, const std::string& where) {
    if (name == "smooth") return Interpolation::Smooth;
    if (name == "linear") return Interpolation::Linear;
    if (name == "constant") return Interpolation::Constant;
    Fail(where + ": unknown interpolation \"" + name + "\"");
}

// The channels a list value keys: a position or scale is (x, y), a colour (r, g, b, a).
std::vector<std::string> Channels(const std::string& property) {
    // Only the part after the last dot counts, so "Sprite.color" and "color" give the same
    // channels.
    const auto dot = property.rfind('.');
    const std::string last = dot == std::string::npos ? property : property.substr(dot + 1);
    if (last == "position" || last == "scale") return {"x", "y"};
    if (last == "color") return {"r", "g", "b", "a"};
    // No channels: ReadTrack then refuses list values and takes any text value as a reference.
    return {};
}

// Fills both tangents of each key whose `given` flag is unset. The divisions rely on strictly
// growing key times, which ReadTrack enforces.
void SetTangents(std::vector<Keyframe>& keys, const std::vector<bool>& given, Interpolation interpolation) {
    const std::size_t n = keys.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (given[i]) continue;
        float slope = 0;
        if (interpolation == Interpolation::Constant) {
            // Number refuses infinity, so an infinite slope comes from this mode and not from
            // tangents written in the asset.
            slope = std::numeric_limits<float>::infinity();
        } else if (interpolation == Interpolation::Linear) {
            // Each side takes the slope of its own segment. For keys (0, 0), (1, 2), (3, 3) the
            // middle key gets 2 going in and 0.5 going out. The first and last key use their one
            // segment for both sides, and a lone key gets 0.
            const std::size_t a = i == 0 ? 0 : i - 1, b = i + 1 < n ? i + 1 : i;
            const float in = i == 0 ? 0 : (keys[i].value - keys[a].value) / (keys[i].time - keys[a].time);
            const float out = i + 1 < n ? (keys[b].value - keys[i].value) / (keys[b].time - keys[i].time) : in;
            keys[i].inTangent = i == 0 ? out : in;
            keys[i].outTangent = out;
            continue;
        } else if (i > 0 && i + 1 < n) {
            // Smooth keys take the slope between their two neighbours: in the same example the
            // middle key gets (3 - 0) / (3 - 0) = 1 on both sides.
            slope = (keys[i + 1].value - keys[i - 1].value) / (keys[i + 1].time - keys[i - 1].time);
        }
        keys[i].inTangent = keys[i].outTangent = slope;  // smooth ends are flat
    }
}

// Adds either one reference track or one float track per channel to the clip. A key is [time,
// value], where the value is a number, a list of channel values, a hex colour or the text of a
// reference. A missing path stays empty, which Animator takes as its own object.
void ReadTrack(const json& track, AnimationClip& clip, const std::string& where) {
    const std::string path = track.contains("path") ? Text(track, "path", where) : std::string();
    const std::string property = Text(track, "property", where);
    const json& keys = Member(track, "keys", where);
    if (!keys.is_array() || keys.empty()) Fail(where + ": \"keys\" is not a list of keys");

    // Flags switch at their keys unless told otherwise.
    const Interpolation interpolation =
        ParseInterpolation(track.contains("interpolation") ? Text(track, "interpolation", where)
                           : property == "active"          ? "constant"
                                                           : "smooth",
                           where);

    const std::vector<std::string> channels = Channels(property);
    std::vector<std::vector<Keyframe>> curves;  // one per channel (one for a plain float)
    // One flag per key, shared by all curves of the track, since a key brings its tangents either
    // for its single value or not at all.
    std::vector<bool> given;
    ReferenceTrack references{path, property, {}};
    // Lies below any time, so the first key passes the growth check and just has to be 0 or more.
    float lastTime = -std::numeric_limits<float>::infinity();
    bool expanded = false;  // keys are lists: one curve per channel

    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string at = where + " key " + std::to_string(i);
        const json& key = keys[i];
        if (!key.is_array() || key.size() < 2) Fail(at + " is not [time, value]");
        const float time = Number(key[0], at + " time");
        if (time < 0 || time <= lastTime) Fail(at + ": times must grow from 0");
        lastTime = time;
        const json& value = key[1];

        std::vector<float> values;
        // Text is a reference unless the property has the four colour channels and the text parses
        // as a hex colour.
        if (value.is_string() && !(channels.size() == 4 && Color::FromHex(value.get<std::string>()))) {
            // Guards a reference that follows numbers; the check further down guards numbers that
            // follow a reference. Together they keep a track to one kind.
            if (!curves.empty()) Fail(at + ": a track keys either numbers or references");
            references.keys.push_back({time, value.get<std::string>()});
            continue;
        }
        if (value.is_string()) {
            const Color c = *Color::FromHex(value.get<std::string>());
            values = {c.r, c.g, c.b, c.a};
            expanded = true;
        } else if (value.is_array()) {
            expanded = true;
            // A list may be shorter than the channels: [2] for a scale keys x alone and leaves y
            // untouched.
            if (value.empty() || value.size() > channels.size()) Fail(at + ": wrong number of values for " + property);
            for (const json& v : value) values.push_back(Number(v, at + " value"));
        } else {
            values.push_back(Number(value, at + " value"));
        }
        if (!references.keys.empty()) Fail(at + ": a track keys either numbers or references");
        // The first numeric key fixes the number of curves, and each later key must match it.
        if (curves.empty()) curves.resize(values.size());
        if (values.size() != curves.size()) Fail(at + ": every key needs the same number of values");
        // A single-value key may go on as [time, value, in, out]. Further elements of a key with
        // several values are not read.
        const bool tangents = key.size() >= 4 && values.size() == 1;
        given.push_back(tangents);
        for (std::size_t c = 0; c < values.size(); ++c) {
            // The zero tangents are placeholders, which SetTangents replaces for keys that gave
            // none.
            Keyframe k{time, values[c], 0, 0};
            if (tangents) {
                k.inTangent = Number(key[2], at + " in-tangent");
                k.outTangent = Number(key[3], at + " out-tangent");
            }
            curves[c].push_back(k);
        }
    }

    // There is at least one key and each went to one side, so without references the curves are
    // filled.
    if (!references.keys.empty()) {
        clip.references.push_back(std::move(references));
        return;
    }
    for (std::size_t c = 0; c < curves.size(); ++c) {
        SetTangents(curves[c], given, interpolation);
        // Each channel becomes a property of its own: "position" with lists gives "position.x" and
        // "position.y". A plain number keeps the name as written.
        const std::string channel = expanded ? property + "." + channels[c] : property;
        clip.floats.push_back({path, channel, Curve(std::move(curves[c]))});
    }
}

// Reads one clip. Once the name is known, messages carry it along with the clip's index.
AnimationClip ReadClip(const json& data, const std::string& where) {
    if (!data.is_object()) Fail(where + " is not an object");
    AnimationClip clip;
    clip.name = Text(data, "name", where);
    const std::string at = where + " \"" + clip.name + "\"";
    clip.loop = OptionalBool(data, "loop", false, at);
    const json& tracks = Array(data, "tracks", at);
    for (std::size_t i = 0; i < tracks.size(); ++i) ReadTrack(tracks[i], clip, at + " track " + std::to_string(i));
    const json& events = Array(data, "events", at);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string e = at + " event " + std::to_string(i);
        const json& event = events[i];
        if (!event.is_object()) Fail(e + " is not an object");
        AnimationEvent ev;
        ev.time = Number(Member(event, "time", e), e + " time");
        ev.function = Text(event, "function", e);
        if (event.contains("int")) {
            const json& v = event["int"];
            if (!v.is_number_integer()) Fail(e + ": \"int\" is not a whole number");
            ev.intParameter = v.get<int>();
        }
        ev.floatParameter = OptionalNumber(event, "float", 0, e);
        if (event.contains("string")) ev.stringParameter = Text(event, "string", e);
        clip.events.push_back(std::move(ev));
    }
    // Animator collects events in list order, so sorting makes them fire by time within one pass
    // over the clip. The stable sort keeps events at the same time in file order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });

    // The length defaults to the last key or event: keys up to 0.8 s and an event at 1.0 s give
    // 1.0 s. ReadTrack adds no reference track without keys, so back() is valid.
    float length = 0;
    for (const FloatTrack& t : clip.floats) length = std::max(length, t.curve.LastKeyTime());
    for (const ReferenceTrack& t : clip.references) length = std::max(length, t.keys.back().time);
    for (const AnimationEvent& ev : clip.events) length = std::max(length, ev.time);
    // A length in the asset wins over the derived one, for example to hold the last pose for a
    // while before a loop starts over.
    clip.length = OptionalNumber(data, "length", length, at);
    if (clip.length < 0) Fail(at + ": negative length");
    return clip;
}

// Builds the controller section by section and throws at the first problem. Parameters and clips
// may be left out, layers may not.
std::shared_ptr<AnimatorController> Read(const json& root, const std::string& name) {
    if (!root.is_object()) Fail("the document is not an object");
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;

    const json& parameters = Array(root, "parameters", "parameters");
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string at = "parameter " + std::to_string(i);
        AnimatorParameter p;
        p.name = Text(parameters[i], "name", at);
        p.type = ParseType(Text(parameters[i], "type", at), at);
        // The search sees the parameters added so far, which is enough to catch a repeat. Names
        // must be unique because conditions and the Animator's setters look them up.
        if (controller->FindParameter(p.name) >= 0) Fail("parameter \"" + p.name + "\" is declared twice");
        if (auto it = parameters[i].find("default"); it != parameters[i].end()) {
            // True and false become 1 and 0, the form in which Animator keeps flags.
            p.defaultValue = it->is_boolean() ? (it->get<bool>() ? 1.0f : 0.0f) : Number(*it, at + " default");
            // Stores a whole number, so that GetInteger and the conditions work from the same
            // value.
            if (p.type == ParameterType::Int) p.defaultValue = static_cast<float>(FloatToInt(p.defaultValue));
        }
        controller->parameters.push_back(std::move(p));
    }

    const json& clips = Array(root, "clips", "clips");
    for (std::size_t i = 0; i < clips.size(); ++i)
        controller->clips.push_back(ReadClip(clips[i], "clip " + std::to_string(i)));

    const json& layers = Member(root, "layers", "the document");
    if (!layers.is_array() || layers.empty()) Fail("\"layers\" is not a list of layers");
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const std::string at = "layer " + std::to_string(l);
        const json& data = layers[l];
        if (!data.is_object()) Fail(at + " is not an object");
        AnimatorLayer layer;
        layer.name = data.contains("name") ? Text(data, "name", at) : "Layer " + std::to_string(l);
        const json& states = Member(data, "states", at);
        // Animator enters the default state of each layer without a check, so a layer needs at
        // least one state.
        if (!states.is_array() || states.empty()) Fail(at + ": \"states\" is not a list of states");
        for (std::size_t s = 0; s < states.size(); ++s) {
            const std::string st = at + " state " + std::to_string(s);
            AnimatorState state;
            state.name = Text(states[s], "name", st);
            // Transitions and Play find states by name, so a repeated name within a layer would be
            // ambiguous. Different layers may use the same name.
            for (const AnimatorState& other : layer.states) {
                if (other.name == state.name) Fail(at + ": state \"" + state.name + "\" is declared twice");
            }
            if (states[s].contains("clip")) {
                const std::string clip = Text(states[s], "clip", st);
                // If two clips share a name, the first one is taken.
                auto it = std::find_if(controller->clips.begin(), controller->clips.end(),
                                       [&](const AnimationClip& c) { return c.name == clip; });
                if (it == controller->clips.end()) Fail(st + ": no clip \"" + clip + "\"");
                state.clip = static_cast<int>(it - controller->clips.begin());
            }
            state.speed = OptionalNumber(states[s], "speed", 1, st);
            layer.states.push_back(std::move(state));
        }
        // Looks through layer.states, so it may be called only once all states of the layer are
        // read. That is also what lets a transition name a state further down the list.
        auto stateIndex = [&](const std::string& stateName, const std::string& where) {
            for (std::size_t s = 0; s < layer.states.size(); ++s) {
                if (layer.states[s].name == stateName) return static_cast<int>(s);
            }
            Fail(where + ": no state \"" + stateName + "\"");
        };
        if (data.contains("default")) layer.defaultState = stateIndex(Text(data, "default", at), at);

        const json& transitions = Array(data, "transitions", at);
        for (std::size_t t = 0; t < transitions.size(); ++t) {
            const std::string tr = at + " transition " + std::to_string(t);
            const json& d = transitions[t];
            if (!d.is_object()) Fail(tr + " is not an object");
            AnimatorTransition transition;
            const std::string from = Text(d, "from", tr);
            // "any" is a reserved word here: as a source it means every state, even if a state has
            // that name.
            transition.from = from == "any" ? kAnyState : stateIndex(from, tr);
            transition.to = stateIndex(Text(d, "to", tr), tr);
            // The presence of the member switches the exit time on, so writing the default of 1 is
            // not the same as leaving it out. The value counts clip lengths: 0.5 is halfway
            // through.
            transition.hasExitTime = d.contains("exitTime");
            transition.exitTime = OptionalNumber(d, "exitTime", 1, tr);
            // In seconds of animator time; a negative duration becomes 0, which is a cut. A blend
            // of 0.25 s takes 13 steps of 0.02 s.
            transition.duration = std::max(0.0f, OptionalNumber(d, "duration", 0, tr));
            transition.canTransitionToSelf = OptionalBool(d, "canTransitionToSelf", false, tr);
            const json& conditions = Array(d, "conditions", tr);
            for (std::size_t c = 0; c < conditions.size(); ++c) {
                const std::string cn = tr + " condition " + std::to_string(c);
                TransitionCondition condition;
                const std::string parameter = Text(conditions[c], "parameter", cn);
                // The index stays valid because the parameter list is complete by now and keeps
                // its order.
                condition.parameter = controller->FindParameter(parameter);
                if (condition.parameter < 0) Fail(cn + ": no parameter \"" + parameter + "\"");
                const ParameterType type = controller->parameters[static_cast<std::size_t>(condition.parameter)].type;
                const bool numeric = type == ParameterType::Int || type == ParameterType::Float;
                // Without a mode a number is compared for equality, with 0 if no threshold is
                // given either, and a bool or trigger has to be set.
                condition.mode = conditions[c].contains("mode") ? ParseMode(Text(conditions[c], "mode", cn), cn)
                                                                : (numeric ? ConditionMode::Equals : ConditionMode::If);
                const bool flagMode = condition.mode == ConditionMode::If || condition.mode == ConditionMode::IfNot;
                // Equal means a mismatch: both true is a number with "if" or "ifNot", both false
                // is a bool or trigger with a comparison.
                if (numeric == flagMode) Fail(cn + ": mode does not fit parameter \"" + parameter + "\"");
                condition.threshold = OptionalNumber(conditions[c], "threshold", 0, cn);
                transition.conditions.push_back(condition);
            }
            // An empty condition list always holds, so such a transition would be taken as soon as
            // its source state is looked at.
            if (transition.conditions.empty() && !transition.hasExitTime) {
                Fail(tr + ": needs a condition or an exit time");
            }
            layer.transitions.push_back(std::move(transition));
        }
        // Any-state transitions are tried first, each group in file order.
        std::stable_partition(layer.transitions.begin(), layer.transitions.end(),
                              [](const AnimatorTransition& t) { return t.from == kAnyState; });
        controller->layers.push_back(std::move(layer));
    }
    return controller;
}

}  // namespace

// Returns null after logging one error, whether the text is not JSON or its content is refused.
// Neither a Problem nor a standard exception leaves this function.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, const std::string& name) {
    std::string error;
    auto root = ParseJson(text, &error);
    if (!root) {
        Log::Error("Animator controller '" + name + "' does not parse: " + error);
        return nullptr;
    }
    try {
        return Read(*root, name);
    } catch (const Problem& problem) {
        Log::Error("Animator controller '" + name + "': " + problem.text);
    } catch (const std::exception& e) {
        // Catches what the checks above do not raise themselves, such as errors thrown by the JSON
        // library.
        Log::Error("Animator controller '" + name + "': " + e.what());
    }
    return nullptr;
}

// Returns the index of the first match or -1. Read also calls it on the unfinished controller, so
// it must work while the list is still growing.
int AnimatorController::FindParameter(std::string_view parameter) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameter) return static_cast<int>(i);
    }
    return -1;
}

// A layer out of range gives -1 like an unknown name, so callers need one check for both.
int AnimatorController::FindState(int layer, std::string_view state) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
