/*
 * Prepares a headless game for splash tests by registering the boot components and localisation
 * assets and installing notifications, a browser and settings as services. The fixture shares
 * ownership of these three objects, so a test can change the settings before it loads the splash
 * and read the recorded calls afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/localisation/LocalisationRegistration.h"
#include "engine/platform/FakeBrowser.h"
#include "engine/platform/FakeNotifications.h"
#include "engine/platform/Settings.h"
#include "engine/util/Services.h"
#include "shell/boot/BootRegistration.h"
#include "support/Harness.h"

namespace boot_test {

// The game headless with the splash's components and the platform services the splash asks for.
class SplashFixture : public ::testing::Test {
protected:
    SplashFixture() {
        RegisterBootComponents();
        RegisterLocalisationAssets();
        engine::Services::Install<engine::Notifications>(notifications);
        engine::Services::Install<engine::Browser>(browser);
        engine::Services::Install<engine::Settings>(settings);
    }

    test::Harness h;
    // These initialisers run before the constructor body, so the three objects exist when they are
    // installed.
    std::shared_ptr<engine::FakeNotifications> notifications = std::make_shared<engine::FakeNotifications>();
    std::shared_ptr<engine::FakeBrowser> browser = std::make_shared<engine::FakeBrowser>();
    std::shared_ptr<engine::Settings> settings = std::make_shared<engine::Settings>();
};

}  // namespace boot_test
