#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class FieldBinder;
class SceneObject;

// A call that scene data chooses: the method registered by that name (AnimationHooks, the same
// methods animation events call) on the components of the target object, with its parameter.
//   { "target": "#MainCanvas/PopUps", "method": "Quit" }
//   { "target": "#MainCanvas/RoomSelector", "method": "ChangeRoomAndOpenUI", "objectParameter": "#MainCanvas/ItemsLog" }
struct SceneCall {
    Ref<SceneObject> target;
    std::string method;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    // An object of the scene, such as the window a button opens.
    Ref<SceneObject> objectParameter;

    void Fields(FieldBinder& f);

    // Runs each call in order; a gone target is a warning naming `owner` ("ButtonCalls on \"Yes\"").
    static void RunAll(const std::vector<SceneCall>& calls, const std::string& owner);
};

}  // namespace engine
