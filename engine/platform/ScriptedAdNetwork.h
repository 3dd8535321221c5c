#pragma once

#include <string>
#include <vector>

#include "engine/platform/IAdNetwork.h"

namespace engine {

// An ad network for tests: records what the game asks of it and raises exactly the events a test
// scripts, in any order, from Update (or at once through Raise).
class ScriptedAdNetwork final : public IAdNetwork {
public:
    struct Calls {
        bool clientSideCallbacks = false;
        std::string appKey;
        std::vector<std::string> adUnits;
        int age = 0;
        int videosShown = 0;
        std::vector<std::string> offerwallPlacements;
        int creditRequests = 0;
        std::vector<bool> pauses;
        int validations = 0;
    };

    const Calls& Made() const { return calls; }
    void SetVideoAvailable(bool available) { videoAvailable = available; }
    // Events of the next video the game shows; they come at the Update after the show.
    void ScriptNextVideo(std::vector<AdEvent> events) { nextVideo = std::move(events); }
    // Events for the next Update, after any already queued.
    void Queue(std::vector<AdEvent> events) { queued.insert(queued.end(), events.begin(), events.end()); }
    using IAdNetwork::Raise;

    std::string PluginVersion() const override { return "scripted"; }
    void SetClientSideCallbacks(bool on) override { calls.clientSideCallbacks = on; }
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override {
        calls.appKey = appKey;
        calls.adUnits = adUnits;
    }
    void SetAge(int age) override { calls.age = age; }
    bool IsRewardedVideoAvailable() const override { return videoAvailable; }
    void ShowRewardedVideo() override {
        ++calls.videosShown;
        Queue(std::move(nextVideo));
        nextVideo.clear();
    }
    void ShowOfferwall(const std::string& placement) override { calls.offerwallPlacements.push_back(placement); }
    void GetOfferwallCredits() override { ++calls.creditRequests; }
    void OnPause(bool paused) override { calls.pauses.push_back(paused); }
    void ValidateIntegration() override { ++calls.validations; }
    void Update(float) override {
        auto raising = std::move(queued);
        queued.clear();
        for (const AdEvent& event : raising) Raise(event);
    }

private:
    Calls calls;
    bool videoAvailable = true;
    std::vector<AdEvent> nextVideo;
    std::vector<AdEvent> queued;
};

}  // namespace engine
