/*
 * Checks that the browser opens an address only when it has an http or https scheme, in any letter
 * case, and something after it. Each case gets a fresh browser and log, so the counts belong to
 * one address: a refusal returns false, records nothing and writes exactly one warning.
 */
#include <gtest/gtest.h>

#include "engine/platform/FakeBrowser.h"
#include "engine/util/Log.h"

using namespace engine;

TEST(Browser, OpensOnlyHttpAndHttpsAddresses) {
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.example/store/apps/details?id=mirthhoofs", true},
        {"http://127.0.0.1:8080/privacy-mixed-audience/", true},
        {"HTTPS://Example.org/", true},
        {"ftp://example.org/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"example.org/no-scheme", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        FakeBrowser browser;
        LogCapture log;
        EXPECT_EQ(browser.Open(c.address), c.opens);
        EXPECT_EQ(browser.Opened().size(), c.opens ? 1u : 0u);
        EXPECT_EQ(log.Texts(LogLevel::Warning).size(), c.opens ? 0u : 1u);
    }
}
