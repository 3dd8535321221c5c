#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/ShareSheet.h"

namespace engine {

// A share sheet for tests: remembers what was shared and completes each share at the next Poll.
class FakeShareSheet final : public ShareSheet {
public:
    struct Shared {
        std::string text;
        PixelPicture picture;
    };

    void Share(std::string text, PixelPicture picture, std::function<void()> done) override {
        shared.push_back({std::move(text), std::move(picture)});
        due.push_back(std::move(done));
    }
    void Poll() override {
        auto ready = std::move(due);
        due.clear();
        for (auto& done : ready) {
            if (done) done();
        }
    }

    const std::vector<Shared>& SharedItems() const { return shared; }

private:
    std::vector<Shared> shared;
    std::vector<std::function<void()>> due;
};

}  // namespace engine
