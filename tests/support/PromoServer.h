#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "support/LoopbackServer.h"

namespace engine {
class WebRequests;
}

namespace test {

// Polls like the frame loop until `done` holds or the time is up; whether it held.
bool PollUntil(engine::WebRequests& web, const std::function<bool()>& done,
               std::chrono::milliseconds giveUp = std::chrono::seconds(20));

// How the stand-in answers the games list or a claim, beyond its usual replies.
enum class ServerMood {
    Normal,
    EmptyObject,              // {}
    GamesNull,                // {"games":null} (claims: the usual reply)
    NotJson,
    NotFound,                 // 404
    ServerError,              // 500
    Slow,                     // answers after slowDelay
    OverCap,                  // a reply of 300 KB
    RedirectToOtherProtocol,  // 302 to ftp:
};

// One game of the stand-in's list; the addresses are paths on the stand-in.
struct ServedGame {
    std::string name;
    int crossPromotion = 1;
    std::string storeIcon = "/img/icon.png";
    std::string socialImage = "/img/social.png";
    std::string crossPromo = "/img/banner.png";
    std::string intersitial = "/img/interstitial.png";
    std::string androidLink;
    std::string iOSLink;
};

// The maker's promotion server for tests, on a loopback port:
//   GET /api/game/      {"games": [...]} with every key of a game, the pictures at /img/...
//   POST /api/claimV2/  form "uuid", "reward": a Reward by the code (see ClaimFor)
// Pictures: /img/*.png a small PNG, /img/missing.png 404, /img/noise.png bytes that are no picture,
// /img/huge.png a PNG of 5000 x 5000 pixels. Every request is kept, in order.
class PromoServer {
public:
    static constexpr const char* kOwnGame = "Mirthhoofs";

    PromoServer();

    // For the settings' server.base_url.
    std::string BaseUrl() const { return server.Url(""); }
    std::string Url(const std::string& path) const { return server.Url(path); }
    std::vector<HttpRequest> Requests() const { return server.Received(); }
    std::size_t Count(const std::string& method, const std::string& path) const;

    void SetListMood(ServerMood mood) { listMood = mood; }
    void SetClaimMood(ServerMood mood) { claimMood = mood; }
    void SetGames(std::vector<ServedGame> games);
    std::chrono::milliseconds slowDelay{3000};

    // The list body as served (addresses made absolute).
    std::string GamesJson() const;
    // Three other games and this one: "Pebble Ponies" (weight 2), "Mirthhoofs" (1),
    // "Lantern Lagoon" (1), "Cloud Critters" (0).
    static std::vector<ServedGame> StandardGames();
    // The reply to a claimed slug: "summer2024" this game, 25 coins and 3 gems, reply
    // "Sunny days!"; "othergame" another game's; "zero" a bundle of 0 coins; "negative" -5 gems;
    // "used" reply "Already used", no bundles; "garbage" no JSON; anything else reply "Unknown code".
    static std::string ClaimFor(const std::string& slug);
    // A form body's fields in their order, percent-decoded.
    static std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body);
    static std::string SmallPng();

private:
    HttpResponse Answer(const HttpRequest& request) const;
    HttpResponse Moody(ServerMood mood, std::string usual) const;

    std::atomic<ServerMood> listMood{ServerMood::Normal};
    std::atomic<ServerMood> claimMood{ServerMood::Normal};
    mutable std::mutex gamesMutex;
    std::vector<ServedGame> games;
    LoopbackServer server;  // last: its threads call Answer
};

}  // namespace test
