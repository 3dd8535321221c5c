#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/assets/FieldBinder.h"

namespace engine {

class SceneObject;

// Where a read happens: the warnings name it.
struct ReadScope {
    std::string_view file;
    std::string_view object;      // the object's path in its template; empty for a data asset
    SceneObject* root = nullptr;  // what "#Path" references are relative to; none in data assets
    bool report = true;           // warn of wrong and unknown fields
    bool rootIsObject = true;     // "#" names the root itself (a template's; a scene's is no object)
};

// Binds fields from a parsed JSON object, by name. A value of the wrong kind is reported and the
// field keeps its default; members that no field took are reported by ReportUnread.
class DataReader final : public FieldBinder {
public:
    // `owner` names what the fields belong to ("DoggoTimmer", "RoomData").
    DataReader(const DataNode& object, const ReadScope& scope, std::string_view owner);

    // Call after the fields have been bound; `skip` are members that are not fields ("type").
    void ReportUnread(std::initializer_list<std::string_view> skip);

    void Field(std::string_view name, int& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, Vec2& value) override;
    void Field(std::string_view name, Vec3& value) override;
    void Field(std::string_view name, Color& value) override;
    void Enum(std::string_view name, int& value, std::span<const EnumName> names) override;
    void Object(std::string_view name, Ref<SceneObject>& value) override;
    void ComponentRef(std::string_view name, ComponentSlot& value) override;
    void Resource(std::string_view name, ResourceSlot& value) override;
    void Struct(std::string_view name, void (*bindFields)(void* target, FieldBinder& binder), void* target) override;
    void List(std::string_view name, ListSlot& value) override;

private:
    struct Level {
        const DataNode* node;
        std::string_view name;   // the member or index this level was entered by
        std::vector<bool> read;  // per member, when reporting
    };

    Level& Current() { return nested.empty() ? top : nested.back(); }
    const Level& Current() const { return nested.empty() ? top : nested.back(); }
    const DataNode* Take(std::string_view name);
    void Enter(std::string_view name, const DataNode& node);
    void Leave();
    void ReportUnread(const Level& level, std::initializer_list<std::string_view> skip);
    std::string Where() const;
    std::string Label(std::string_view name) const;
    void Warn(std::string_view name, std::string_view problem) const;
    void WrongKind(std::string_view name, std::string_view expected) const;
    // The object a "#Path" or "#Path:Type" text names; `type` gets the part after the colon.
    SceneObject* Resolve(std::string_view name, const DataNode& value, std::string_view& type) const;

    ReadScope scope;
    std::string_view owner;
    Level top;                  // the object the reader was made for
    std::vector<Level> nested;  // structs and lists entered below it
};

}  // namespace engine
