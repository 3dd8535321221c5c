/*
 * Parses JSON text and copies the result recursively into DataNode trees, so callers hold no JSON
 * library types. Read adds loading from a resource file and logging of parse errors on top of
 * Parse, and lookups then search an object's members in sequence.
 */
#include "engine/assets/DataNode.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

// Only the fields that belong to the node's kind are filled; the others keep their defaults. A
// JSON null falls to the default case and stays Kind::Null.
DataNode Convert(const nlohmann::json& json) {
    DataNode node;
    switch (json.type()) {
        case nlohmann::json::value_t::boolean:
            node.kind = DataNode::Kind::Bool;
            node.boolean = json.get<bool>();
            break;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            node.kind = DataNode::Kind::Number;
            // Records how the number was written, since the value becomes a double either way: 3
            // is whole, 3.0 is not. Integers beyond 2^53 may be rounded.
            node.whole = true;
            node.number = json.get<double>();
            break;
        case nlohmann::json::value_t::number_float:
            node.kind = DataNode::Kind::Number;
            node.number = json.get<double>();
            break;
        case nlohmann::json::value_t::string:
            node.kind = DataNode::Kind::String;
            node.text = json.get<std::string>();
            break;
        case nlohmann::json::value_t::array:
            node.kind = DataNode::Kind::Array;
            node.items.reserve(json.size());
            for (const auto& item : json) node.items.push_back(Convert(item));
            break;
        case nlohmann::json::value_t::object:
            node.kind = DataNode::Kind::Object;
            node.members.reserve(json.size());
            // The library's default object type iterates in key order, so members are sorted by
            // key and not in the order of the file.
            for (const auto& [key, value] : json.items()) node.members.push_back({key, Convert(value)});
            break;
        default:
            break;
    }
    return node;
}

}  // namespace

std::optional<DataNode> DataNode::Parse(std::string_view text, std::string* error) {
    auto json = ParseJson(text, error);
    if (!json) return std::nullopt;
    return Convert(*json);
}

std::optional<DataNode> DataNode::Read(const ResourceFile& file) {
    auto text = file.ReadText();
    // No line is logged here for a failed read; only parse errors are reported below.
    if (!text) return std::nullopt;
    std::string error;
    auto document = Parse(*text, &error);
    if (!document) Log::Error(file.file.string() + ": " + error);
    return document;
}

int DataNode::IndexOf(std::string_view key) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].key == key) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into `members`, so it holds only while that vector is left unchanged.
const DataNode* DataNode::Find(std::string_view key) const {
    const int index = IndexOf(key);
    return index < 0 ? nullptr : &members[static_cast<std::size_t>(index)].value;
}

}  // namespace engine
