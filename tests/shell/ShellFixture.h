#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/popups/PopUpRegistration.h"
#include "core/widgets/WidgetRegistration.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "rooms/camera/CameraRegistration.h"
#include "shell/ShellRegistration.h"
#include "support/Harness.h"

namespace shell_test {

// The headless game with the shell's components known to scene files.
class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        RegisterPopUpComponents();
        RegisterShellComponents();
        RegisterCameraComponents();
        RegisterWidgetComponents();
    }

    // The back key, pressed and released before the next frame, which reads it.
    void PressEscape() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        h.Step(1);
    }

    engine::SceneObject* Create(std::string name, engine::SceneObject* parent = nullptr, bool active = true) {
        engine::SceneObject* object = h.Create(std::move(name), parent);
        object->SetActive(active);
        return object;
    }

    test::Harness h;
};

}  // namespace shell_test
