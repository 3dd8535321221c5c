#pragma once

#include <vector>

#include "engine/calls/SceneCall.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldBinder;

// Lets scene data choose what a button does: on a click of the Button on this object, its calls
// run in order.
//   { "type": "ButtonCalls", "calls": [ { "target": "#MainCanvas/PopUps", "method": "Quit" } ] }
class ButtonCalls : public Component {
public:
    void Fields(FieldBinder& f) override;
    void Awake() override;
    void Click();

    std::vector<SceneCall> calls;
};

}  // namespace engine
