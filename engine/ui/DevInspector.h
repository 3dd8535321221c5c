#pragma once

#include "engine/scene/Ref.h"
#include "engine/util/Event.h"

namespace engine {

class DevPanel;
class SceneObject;
class World;

// The developer panel's "Objects" window: the scenes' object tree (with each object's active flag)
// and the fields of the chosen object's components, edited in place through the same field names
// the templates use.
class DevInspector {
public:
    DevInspector(World& world, DevPanel& panel);

private:
    void Draw();
    void DrawTree(SceneObject& object);
    void DrawFields(SceneObject& object);

    World& world;
    Ref<SceneObject> chosen;
    Connection window;
};

}  // namespace engine
