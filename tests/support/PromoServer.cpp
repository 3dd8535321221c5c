/*
 * Plays the web service behind the game list, the reward codes and the pictures, on top of the
 * loopback server. Answer routes each request by method and path, builds the usual reply, and for
 * the list and the claims lets Moody replace or delay it according to the mood the test has set.
 * Replies are built on the server's connection threads while the test may change the games, so the
 * list is guarded by gamesMutex. PollUntil is the test's side: it keeps the client polling until a
 * condition holds.
 */
#include "support/PromoServer.h"

#include <algorithm>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/platform/WebRequests.h"
#include "engine/util/Png.h"

namespace test {
namespace {

using Json = nlohmann::json;

// Patches the size fields of SmallPng, so a few bytes of file claim a very large picture.
std::string HugePng() {
    std::string png = PromoServer::SmallPng();
    // The header's width and height (bytes 16 to 23) say 5000 x 5000; the rest stays small.
    for (int at : {16, 20}) {
        png[at] = 0;
        png[at + 1] = 0;
        // PNG stores numbers with the high byte first: 5000 is 19 * 256 + 136, so the four bytes
        // are 0, 0, 19, 136.
        png[at + 2] = static_cast<char>(5000 >> 8);
        png[at + 3] = static_cast<char>(5000 & 0xFF);
    }
    return png;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Undoes form encoding: "a%20b" and "a+b" both give "a b", while "%2B" gives a real plus. A
// percent sign without two hex digits after it, as in "50%", is kept as it is.
std::string PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            out += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

Json Bundle(const char* type, int quantity) { return {{"reward_type", type}, {"quantity", quantity}}; }

}  // namespace

// Checks `done` before the time limit, so a result brought by the last poll still counts, and a
// condition that already holds returns true without polling. The steady clock keeps the limit
// independent of changes to the system time.
bool PollUntil(engine::WebRequests& web, const std::function<bool()>& done, std::chrono::milliseconds giveUp) {
    const auto end = std::chrono::steady_clock::now() + giveUp;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        web.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

PromoServer::PromoServer()
    : games(StandardGames()), server([this](const HttpRequest& request) { return Answer(request); }) {}

std::vector<ServedGame> PromoServer::StandardGames() {
    std::vector<ServedGame> list = {
        {"Pebble Ponies", 2}, {kOwnGame, 1}, {"Lantern Lagoon", 1}, {"Cloud Critters", 0}};
    for (ServedGame& game : list) {
        // Spaces become hyphens for the links, so "Pebble Ponies" ends both of its links as
        // "Pebble-Ponies".
        std::string slug = game.name;
        std::replace(slug.begin(), slug.end(), ' ', '-');
        game.androidLink = "https://play.example/" + slug;
        game.iOSLink = "https://apps.example/" + slug;
    }
    return list;
}

void PromoServer::SetGames(std::vector<ServedGame> list) {
    // A list request may be reading the games on a connection thread at this moment.
    std::lock_guard lock(gamesMutex);
    games = std::move(list);
}

// Both must match exactly, and the path is compared as it was sent, query string included. A match
// adds 1, as true converts to 1.
std::size_t PromoServer::Count(const std::string& method, const std::string& path) const {
    std::size_t count = 0;
    for (const HttpRequest& request : server.Received()) count += request.method == method && request.path == path;
    return count;
}

// Four opaque pixels, four bytes each, make the 16 bytes a 2 x 2 RGBA picture needs.
std::string PromoServer::SmallPng() {
    const std::vector<std::uint8_t> pixels = {255, 120, 0, 255, 0, 120, 255, 255, 0, 200, 80, 255, 250, 250, 250, 255};
    const auto png = engine::EncodePng(2, 2, engine::PixelLayout::Rgba, pixels);
    return std::string(png.begin(), png.end());
}

std::string PromoServer::GamesJson() const {
    // Held for the whole loop, because `game` refers into the shared list.
    std::lock_guard lock(gamesMutex);
    Json list = Json::array();
    // Numbers the games by position from 1 and serves as both key and order, so a list in another
    // order gives the same game another key.
    int pk = 1;
    for (const ServedGame& game : games) {
        // Picture paths get the server's address here because the port is known only at run time.
        // An empty path stays empty, so a game can be served without that picture.
        const auto absolute = [this](const std::string& path) { return path.empty() ? path : server.Url(path); };
        list.push_back({{"pk", pk}, {"order", pk}, {"cross_promotion", game.crossPromotion}, {"name", game.name},
                        {"slug", game.name}, {"colorBG", "#203040"}, {"colorFG", "#F0E0D0"}, {"logo", ""},
                        {"storeIcon", absolute(game.storeIcon)}, {"socialImage", absolute(game.socialImage)},
                        {"crossPromo", absolute(game.crossPromo)}, {"intersitial", absolute(game.intersitial)},
                        {"description", "A game by the same makers."}, {"androidLink", game.androidLink},
                        {"iOSLink", game.iOSLink}});
        ++pk;
    }
    // A single pair of string and value makes an object with the key "games", not an array.
    return Json{{"games", list}}.dump();
}

// The code alone selects the reply. Each case starts from status "ok" with no bundles and changes
// only what differs, so a new case needs just its own fields. A code without a case gets the
// status "unknown".
std::string PromoServer::ClaimFor(const std::string& slug) {
    Json reply = {{"slug", slug}, {"game", kOwnGame}, {"token", "tok-" + slug}, {"status", "ok"},
                  {"created", "2026-03-02T09:30:00Z"}, {"bundles", Json::array()}};
    if (slug == "summer2024") {
        reply["reply"] = "Sunny days!";
        reply["bundles"] = {Bundle("coins", 25), Bundle("gems", 3)};
    } else if (slug == "othergame") {
        // Names a game other than kOwnGame, while status and bundles still look like a good claim.
        reply["game"] = "Pebble Ponies";
        reply["reply"] = "Enjoy the ponies!";
        reply["bundles"] = {Bundle("coins", 100)};
    } else if (slug == "zero") {
        reply["reply"] = "Nothing today";
        reply["bundles"] = {Bundle("coins", 0)};
    } else if (slug == "negative") {
        reply["reply"] = "Oops";
        reply["bundles"] = {Bundle("gems", -5)};
    } else if (slug == "used") {
        reply["status"] = "used";
        reply["reply"] = "Already used";
    } else if (slug == "garbage") {
        // Returns early with text that does not parse as JSON; the fields prepared above are
        // dropped.
        return "<html>not json";
    } else {
        reply["status"] = "unknown";
        reply["reply"] = "Unknown code";
    }
    return reply.dump();
}

// Splits first and decodes afterwards, so an encoded "&" or "=" stays inside its value. "a=1&b"
// gives a with "1" and b with an empty value; an empty body gives no fields.
std::vector<std::pair<std::string, std::string>> PromoServer::DecodeForm(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t at = 0;
    while (at <= body.size() && !body.empty()) {
        // Without another "&" the search gives npos, which min turns into the end of the body.
        // `at` then moves past the size and ends the loop.
        const std::size_t end = std::min(body.find('&', at), body.size());
        const std::string field = body.substr(at, end - at);
        const std::size_t equals = field.find('=');
        fields.emplace_back(PercentDecode(field.substr(0, equals)),
                            equals == std::string::npos ? "" : PercentDecode(field.substr(equals + 1)));
        at = end + 1;
    }
    return fields;
}

// `usual` is the reply of a healthy server. Normal sends it at once and Slow sends it after
// slowDelay; the other moods discard it.
HttpResponse PromoServer::Moody(ServerMood mood, std::string usual) const {
    switch (mood) {
        case ServerMood::EmptyObject: return {200, {}, "{}"};
        case ServerMood::GamesNull: return {200, {}, "{\"games\":null}"};
        case ServerMood::NotJson: return {200, {}, "<html>Down for maintenance</html>"};
        case ServerMood::NotFound: return {404, {}, "no such page"};
        case ServerMood::ServerError: return {500, {}, "boom"};
        case ServerMood::Slow: return {200, {}, std::move(usual), false, slowDelay};
        // Well-formed JSON with an empty game list, padded with 307200 characters, so its size is
        // the only unusual thing about it.
        case ServerMood::OverCap: return {200, {}, "{\"games\":[],\"pad\":\"" + std::string(300 * 1024, 'x') + "\"}"};
        case ServerMood::RedirectToOtherProtocol: return {302, {{"Location", "ftp://127.0.0.1/list"}}, ""};
        case ServerMood::Normal: break;
    }
    return {200, {{"Content-Type", "application/json"}}, std::move(usual)};
}

HttpResponse PromoServer::Answer(const HttpRequest& request) const {
    if (request.method == "GET" && request.path == "/api/game/") return Moody(listMood, GamesJson());
    if (request.method == "POST" && request.path == "/api/claimV2/") {
        const auto form = DecodeForm(request.body);
        // The form must have exactly two fields, the second named "reward". Any other shape leaves
        // the slug empty, which ClaimFor answers as an unknown code.
        const std::string slug = form.size() == 2 && form[1].first == "reward" ? form[1].second : "";
        // GamesNull describes a game list, so a claim under that mood is answered normally.
        const ServerMood mood = claimMood == ServerMood::GamesNull ? ServerMood::Normal : claimMood.load();
        return Moody(mood, ClaimFor(slug));
    }
    if (request.method == "GET" && request.path.starts_with("/img/")) {
        if (request.path == "/img/missing.png") return {404, {}, "no picture"};
        // Status 200 with bytes that are no picture: the request succeeds and only decoding can
        // fail.
        if (request.path == "/img/noise.png") return {200, {}, "these bytes are no picture at all"};
        if (request.path == "/img/huge.png") return {200, {}, HugePng()};
        // Any other name under /img/ gets the small picture, so tests can make up picture paths
        // freely.
        return {200, {{"Content-Type", "image/png"}}, SmallPng()};
    }
    return {404, {}, "not here"};
}

}  // namespace test
