#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/store/BootClock.h"

namespace engine {

// The machine's boot as a test sets it; shared, so the test can move it after handing the clock over.
struct FakeBoot {
    TimeSpan sinceBoot = TimeSpan::FromHours(5);
    std::string id = "boot-1";
};

// A boot clock for tests: it reads what its FakeBoot holds.
class FakeBootClock final : public BootClock {
public:
    explicit FakeBootClock(std::shared_ptr<FakeBoot> boot) : boot(std::move(boot)) {}
    TimeSpan SinceBoot() const override { return boot->sinceBoot; }
    std::string BootId() const override { return boot->id; }

private:
    std::shared_ptr<FakeBoot> boot;
};

}  // namespace engine
