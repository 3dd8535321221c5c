/*
 * Fills bound fields from a DataNode tree, looking each one up by name at the innermost open
 * level. Each Field overload calls Take, checks the node's kind and range, and writes the value
 * only when it fits; a missing or unfit one leaves the default. Struct and List open a level with
 * Enter, bind their contents through this same reader, and close it with Leave. When reporting is
 * on, each level keeps flags of the members taken, so that leftovers can be warned about as
 * unknown.
 */
#include "engine/assets/DataReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

// The range test comes before any cast, because converting an out-of-range double to int is
// undefined. A value written as 3.0 is refused, since it is not `whole`.
bool IsInt(const DataNode& node) {
    return node.IsNumber() && node.whole && node.number >= std::numeric_limits<int>::min() &&
           node.number <= std::numeric_limits<int>::max();
}

// Whole numbers pass too. A value such as 1e39 fits a double but not a float, and is refused.
bool IsFloat(const DataNode& node) {
    return node.IsNumber() && std::fabs(node.number) <= std::numeric_limits<float>::max();
}

// [x, y] or [x, y, z] into out.
bool ReadFloats(const DataNode& node, float* out, std::size_t count) {
    // The length must match exactly, and all items are checked before the first write, so a
    // refused array leaves `out` untouched.
    if (!node.IsArray() || node.items.size() != count) return false;
    for (const DataNode& item : node.items) {
        if (!IsFloat(item)) return false;
    }
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<float>(node.items[i].number);
    return true;
}

// Takes hex text or an object of channels. `out` is assigned only on success, so a half-valid
// colour never replaces the default.
bool ReadColor(const DataNode& node, Color& out) {
    if (node.IsString()) {
        auto color = Color::FromHex(node.text);
        if (color) out = *color;
        return color.has_value();
    }
    if (!node.IsObject()) return false;
    Color color;
    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    const char* names[] = {"r", "g", "b", "a"};
    for (std::size_t i = 0; i < 4; ++i) {
        const DataNode* channel = node.Find(names[i]);
        if (!channel && i == 3) break;  // opaque unless given
        if (!channel || !IsFloat(*channel)) return false;
        *channels[i] = static_cast<float>(channel->number);
    }
    // A colour object gets no level of its own, so its stray keys would escape the unread report.
    // One such key refuses the whole colour.
    for (const DataMember& member : node.members) {
        if (member.key != "r" && member.key != "g" && member.key != "b" && member.key != "a") return false;
    }
    out = color;
    return true;
}

}  // namespace

DataReader::DataReader(const DataNode& object, const ReadScope& scope, std::string_view owner)
    : scope(scope), owner(owner), top{&object, {}, {}} {
    // One flag per member, in the same order as `members`, so an index from IndexOf serves both.
    if (scope.report) top.read.resize(object.members.size());
}

// Looks a name up in the innermost level and returns null when it is absent, which callers treat
// as "keep the default" without a warning. In an array the name is the element's index in decimal.
const DataNode* DataReader::Take(std::string_view name) {
    Level& level = Current();
    if (level.node->IsArray()) {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
        // The whole name must be digits and within range: in a list of three, "2" gives the last
        // element, while "2x" and "3" give nothing.
        if (error != std::errc{} || end != name.data() + name.size() || index >= level.node->items.size()) {
            return nullptr;
        }
        return &level.node->items[index];
    }
    const int index = level.node->IndexOf(name);
    if (index < 0) return nullptr;
    // Marked before the caller checks the kind, so a misfit value draws one warning about its kind
    // and not a second one as an unknown field.
    if (scope.report) level.read[static_cast<std::size_t>(index)] = true;
    return &level.node->members[static_cast<std::size_t>(index)].value;
}

// Must be paired with Leave. Until then Take, and so each Field call, works on this node.
void DataReader::Enter(std::string_view name, const DataNode& node) {
    nested.push_back({&node, name, {}});
    if (scope.report) nested.back().read.resize(node.members.size());
}

void DataReader::Leave() {
    // The report must come before the pop, because Label builds the path from the levels still
    // open.
    if (nested.back().node->IsObject()) ReportUnread(nested.back(), {});
    nested.pop_back();
}

void DataReader::ReportUnread(std::initializer_list<std::string_view> skip) { ReportUnread(top, skip); }

void DataReader::ReportUnread(const Level& level, std::initializer_list<std::string_view> skip) {
    if (!scope.report) return;
    for (std::size_t i = 0; i < level.read.size(); ++i) {
        const std::string& key = level.node->members[i].key;
        // `skip` names members that were handled outside the reader and so were never flagged.
        if (!level.read[i] && std::find(skip.begin(), skip.end(), key) == skip.end())
            Log::Warning(Where() + ": unknown field \"" + Label(key) + "\", skipped");
    }
}

// Builds the path shown in warnings. For owner "RoomData", a field "x" inside element 2 of the
// list "spawns" gives "RoomData.spawns[2].x".
std::string DataReader::Label(std::string_view name) const {
    std::string label(owner);
    auto add = [&](const DataNode* within, std::string_view part) {
        if (within->IsArray()) {
            label.append("[").append(part).append("]");
        } else if (label.empty()) {
            label.append(part);
        } else {
            label.append(".").append(part);
        }
    };
    // The container decides the punctuation, not the part itself, so each name is paired with the
    // level that encloses it: the top node for the first, the previous nested one for the rest.
    for (std::size_t i = 0; i < nested.size(); ++i) add(i == 0 ? top.node : nested[i - 1].node, nested[i].name);
    add(Current().node, name);
    return label;
}

std::string DataReader::Where() const {
    std::string where(scope.file);
    if (!scope.object.empty()) where.append(": object \"").append(scope.object).append("\"");
    return where;
}

void DataReader::Warn(std::string_view name, std::string_view problem) const {
    // Without reporting, misfit values are still refused, only silently.
    if (scope.report) Log::Warning(Where() + ": field \"" + Label(name) + "\" " + std::string(problem));
}

void DataReader::WrongKind(std::string_view name, std::string_view expected) const {
    Warn(name, "should be " + std::string(expected) + "; it keeps its default");
}

void DataReader::Field(std::string_view name, int& value) {
    const DataNode* node = Take(name);
    if (!node) return;
    if (!IsInt(*node)) return WrongKind(name, "a whole number");
    value = static_cast<int>(node->number);
}

void DataReader::Field(std::string_view name, float& value) {
    const DataNode* node = Take(name);
    if (!node) return;
    if (!IsFloat(*node)) return WrongKind(name, "a number");
    value = static_cast<float>(node->number);
}

void DataReader::Field(std::string_view name, bool& value) {
    const DataNode* node = Take(name);
    if (!node) return;
    if (node->kind != DataNode::Kind::Bool) return WrongKind(name, "true or false");
    value = node->boolean;
}

void DataReader::Field(std::string_view name, std::string& value) {
    const DataNode* node = Take(name);
    if (!node) return;
    if (!node->IsString()) return WrongKind(name, "a text");
    value = node->text;
}

void DataReader::Field(std::string_view name, Vec2& value) {
    const DataNode* node = Take(name);
    if (!node) return;
    float xy[2];
    if (!ReadFloats(*node, xy, 2)) return WrongKind(name, "[x, y]");
    value = {xy[0], xy[1]};
}

void DataReader::Field(std::string_view name, Vec3& value) {
    const DataNode* node = Take(name);
    if (!node) return;
    float xyz[3];
    if (!ReadFloats(*node, xyz, 3)) return WrongKind(name, "[x, y, z]");
    value = {xyz[0], xyz[1], xyz[2]};
}

void DataReader::Field(std::string_view name, Color& value) {
    const DataNode* node = Take(name);
    if (!node) return;
    if (!ReadColor(*node, value))
        return WrongKind(name, "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or {\"r\", \"g\", \"b\", \"a\"})");
}

void DataReader::Enum(std::string_view name, int& value, std::span<const EnumName> names) {
    const DataNode* node = Take(name);
    if (!node) return;
    // A whole number is taken as it stands; only text is looked up in the names.
    if (IsInt(*node)) {
        value = static_cast<int>(node->number);
        return;
    }
    if (node->IsString()) {
        for (const EnumName& named : names) {
            if (named.name == node->text) {
                value = named.value;
                return;
            }
        }
    }
    // With the names "restart" and "yoyo" the warning reads: a number or one of "restart", "yoyo".
    std::string expected = "a number";
    for (std::size_t i = 0; i < names.size(); ++i) {
        expected.append(i == 0 ? " or one of \"" : ", \"").append(names[i].name).append("\"");
    }
    WrongKind(name, expected);
}

// Splits "#Room/Bed:Door" into the path "Room/Bed" and the type "Door", then finds the object.
// `type` stays as passed when there is no colon; otherwise it is a view into the node's text and
// must not outlive it. A null result has already been warned about, so callers just return.
SceneObject* DataReader::Resolve(std::string_view name, const DataNode& value, std::string_view& type) const {
    if (!value.IsString() || !value.text.starts_with('#')) {
        WrongKind(name, "a reference (\"#Path/In/Template\" or null)");
        return nullptr;
    }
    // Data assets are read with a null root, so a reference in one ends here.
    if (!scope.root) {
        Warn(name, "refers to \"" + value.text + "\", but only templates and scenes hold objects; skipped");
        return nullptr;
    }
    std::string_view path = std::string_view(value.text).substr(1);
    const std::size_t colon = path.find(':');
    if (colon != std::string_view::npos) {
        type = path.substr(colon + 1);
        path = path.substr(0, colon);
    }
    // An empty path, as in "#" or "#:Door", means the root itself, which counts only when the root
    // is an object of its own.
    SceneObject* found = path.empty() ? (scope.rootIsObject ? scope.root : nullptr) : scope.root->Find(path);
    if (!found) Warn(name, "refers to \"" + value.text + "\", which is not in the template; it keeps its default");
    return found;
}

void DataReader::Object(std::string_view name, Ref<SceneObject>& value) {
    const DataNode* node = Take(name);
    if (!node) return;
    // An explicit null clears the reference, unlike a missing field, which leaves it alone.
    if (node->IsNull()) {
        value.Reset();
        return;
    }
    std::string_view type;
    if (SceneObject* found = Resolve(name, *node, type)) value = found->ref();
}

void DataReader::ComponentRef(std::string_view name, ComponentSlot& value) {
    const DataNode* node = Take(name);
    if (!node) return;
    if (node->IsNull()) {
        value.Set(nullptr);
        return;
    }
    std::string_view type;
    SceneObject* found = Resolve(name, *node, type);
    if (!found) return;
    const ComponentRegistry::Entry* named = nullptr;
    // An unknown type stops here instead of falling back to a component that merely fits the
    // field.
    if (!type.empty() && !(named = ComponentRegistry::Find(type))) {
        return Warn(name, "names the unknown component type \"" + std::string(type) + "\"; it keeps its default");
    }
    for (const auto& component : found->components()) {
        // The first component that passes both tests wins: it must be of the named type, if one
        // was given, and be accepted by the field's slot. With two that fit, the earlier in the
        // object's list is taken.
        if ((!named || named->is(*component)) && value.Accepts(*component)) return value.Set(component.get());
    }
    Warn(name, "refers to \"" + node->text + "\", which has no component of the field's type; it keeps its default");
}

void DataReader::Resource(std::string_view name, ResourceSlot& value) {
    const DataNode* node = Take(name);
    if (!node) return;
    if (node->IsNull()) {
        value.Load({});
    } else if (node->IsString()) {
        value.Load(node->text);  // a missing resource is reported by Resources
    } else {
        WrongKind(name, "a resource path or null");
    }
}

// The struct's fields come back into this reader through `bindFields`, so the level must be open
// before the call. Leave then reports the members it did not ask for.
void DataReader::Struct(std::string_view name, void (*bindFields)(void* target, FieldBinder& binder), void* target) {
    const DataNode* node = Take(name);
    if (!node) return;
    if (!node->IsObject()) return WrongKind(name, "an object");
    Enter(name, *node);
    bindFields(target, *this);
    Leave();
}

void DataReader::List(std::string_view name, ListSlot& value) {
    const DataNode* node = Take(name);
    if (!node) return;
    if (!node->IsArray()) return WrongKind(name, "a list");
    // Sized before binding, so that each element exists when BindElement fills it. An element of
    // the wrong kind warns and keeps what Resize gave it, and its neighbours still load.
    value.Resize(node->items.size());
    Enter(name, *node);
    for (std::size_t i = 0; i < value.Size(); ++i) value.BindElement(i, *this);
    Leave();
}

}  // namespace engine
