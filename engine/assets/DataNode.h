#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DataMember;
struct ResourceFile;

// A parsed JSON value in a compact tree of our own, so that only one file pays for the JSON
// library. Templates and data assets are parsed into it once, when they load.
class DataNode {
public:
    enum class Kind : unsigned char { Null, Bool, Number, String, Array, Object };

    // The document, or nothing with *error set to "line L, column C: reason".
    static std::optional<DataNode> Parse(std::string_view text, std::string* error);
    // A resource file's document, or nothing with an error line "<file>: line L, column C: reason".
    static std::optional<DataNode> Read(const ResourceFile& file);

    Kind kind = Kind::Null;
    bool boolean = false;
    bool whole = false;  // a number written without fraction or exponent
    double number = 0;
    std::string text;
    std::vector<DataNode> items;      // an array's elements
    std::vector<DataMember> members;  // an object's members, by key

    bool IsNull() const { return kind == Kind::Null; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }
    // The member's position in `members`, or -1 (also when this is not an object).
    int IndexOf(std::string_view key) const;
    const DataNode* Find(std::string_view key) const;
};

struct DataMember {
    std::string key;
    DataNode value;
};

}  // namespace engine
