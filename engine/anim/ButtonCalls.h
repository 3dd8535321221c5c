#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class FieldBinder;
class SceneObject;

// Lets scene data choose what a button does: on a click of the Button on this object, each call
// runs the method registered by that name (AnimationHooks, the same methods animation events call)
// on the components of its target object, with its parameter.
//   { "type": "ButtonCalls", "calls": [ { "target": "#MainCanvas/PopUps", "method": "Quit" } ] }
class ButtonCalls : public Component {
public:
    struct Call {
        Ref<SceneObject> target;
        std::string method;
        int intParameter = 0;
        float floatParameter = 0;
        std::string stringParameter;
        void Fields(FieldBinder& f);
    };

    void Fields(FieldBinder& f) override;
    void Awake() override;
    void Click();
    // Runs each call in order; a gone target is a warning naming `owner` ("ButtonCalls on \"Yes\"").
    static void Run(const std::vector<Call>& calls, const std::string& owner);

    std::vector<Call> calls;
};

}  // namespace engine
