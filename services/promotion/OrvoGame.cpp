/*
 * Turns the server's games reply into a shared list of read-only records, and picks a record's
 * store link by platform. Parse checks the size, the JSON shape and the number of games before it
 * reads an entry; ReadGame then fills one record through a table of fields, with Text and Address
 * checking the values. A refusal is passed up as an empty optional, from Text through ReadGame to
 * Parse, and drops the whole reply. Lesser oddities cost one value or one entry and a warning.
 */
#include "services/promotion/OrvoGame.h"

#include <nlohmann/json.hpp>

#include "engine/platform/DeviceQueries.h"
#include "engine/platform/WebAddress.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace {

using Json = nlohmann::json;

void Refuse(const std::string& why) { engine::Log::Warning("Games list refused: " + why + "."); }

// A text member, or nothing when it is longer than the list allows.
std::optional<std::string> Text(const Json& game, const char* key) {
    std::string value = engine::GetString(game, key, "");
    // The limit counts bytes, not characters, so accented letters in UTF-8 use it up faster. A
    // text of exactly 2048 bytes still passes.
    if (value.size() > OrvoGames::kMaxTextBytes) return std::nullopt;
    return value;
}

// Addresses the game would fetch or open: only http and https.
std::optional<std::string> Address(const Json& game, const char* key) {
    auto value = Text(game, key);
    // A bad address is emptied rather than refused, so the game stays in the list without it. Only
    // an overlong text makes this function return nothing.
    if (value && !value->empty() && !engine::IsWebAddress(*value)) {
        engine::Log::Warning(std::string("Games list: ") + key + " is not an http or https address; none is used.");
        value->clear();
    }
    return value;
}

std::optional<OrvoGame> ReadGame(const Json& json) {
    if (!json.is_object()) {
        engine::Log::Warning("Games list: an entry is not an object; it is read as an empty game.");
        // The empty record keeps the entry's place, so positions in the list still match those in
        // the server's array.
        return OrvoGame{};
    }
    OrvoGame game;
    game.pk = engine::GetInt(json, "pk", 0);
    game.order = engine::GetInt(json, "order", 0);
    game.cross_promotion = engine::GetInt(json, "cross_promotion", 0);
    struct Field {
        const char* key;
        // The pointer to member lets one loop fill all the texts. A new text member needs a row in
        // the table, with address set to true if it is to be fetched or opened.
        std::string OrvoGame::*member;
        bool address;
    };
    static constexpr Field fields[] = {
        {"name", &OrvoGame::name, false},           {"slug", &OrvoGame::slug, false},
        {"colorBG", &OrvoGame::colorBG, false},     {"colorFG", &OrvoGame::colorFG, false},
        {"logo", &OrvoGame::logo, false},           {"storeIcon", &OrvoGame::storeIcon, true},
        {"socialImage", &OrvoGame::socialImage, true}, {"crossPromo", &OrvoGame::crossPromo, true},
        {"intersitial", &OrvoGame::intersitial, true}, {"description", &OrvoGame::description, false},
        {"androidLink", &OrvoGame::androidLink, true}, {"iOSLink", &OrvoGame::iOSLink, true},
    };
    for (const Field& field : fields) {
        auto value = field.address ? Address(json, field.key) : Text(json, field.key);
        if (!value) {
            Refuse(std::string("a game's ") + field.key + " is longer than " +
                   std::to_string(OrvoGames::kMaxTextBytes) + " bytes");
            return std::nullopt;
        }
        game.*field.member = std::move(*value);
    }
    return game;
}

}  // namespace

const std::string& OrvoGame::StoreLink() const {
    return engine::DeviceQueries::Platform() == engine::RuntimePlatform::Android ? androidLink : iOSLink;
}

std::optional<OrvoGames> OrvoGames::Parse(std::string_view body) {
    // Checked first, so an oversized body never reaches the parser.
    if (body.size() > kMaxReplyBytes) {
        Refuse("the reply is larger than " + std::to_string(kMaxReplyBytes / 1024) + " KB");
        return std::nullopt;
    }
    std::string error;
    const auto root = engine::ParseJson(body, &error);
    if (!root || !root->is_object()) {
        Refuse(root ? "the reply is not a JSON object" : "the reply is not JSON (" + error + ")");
        return std::nullopt;
    }
    OrvoGames parsed;
    const auto list = root->find("games");
    // This is a success with a null list, unlike an empty array, which gives a list with no games.
    // Callers therefore have to test the pointer as well as the optional.
    if (list == root->end() || list->is_null()) return parsed;
    if (!list->is_array()) {
        engine::Log::Warning("Games list: \"games\" is not an array; no list is taken.");
        return parsed;
    }
    if (list->size() > kMaxGames) {
        Refuse("it holds more than " + std::to_string(kMaxGames) + " games");
        return std::nullopt;
    }
    // The vector can change only while it is being filled; the move into parsed.games below turns
    // it into a pointer to const.
    auto games = std::make_shared<std::vector<OrvoGamePtr>>();
    games->reserve(list->size());
    for (const Json& entry : *list) {
        auto game = ReadGame(entry);
        if (!game) return std::nullopt;
        games->push_back(std::make_shared<const OrvoGame>(std::move(*game)));
    }
    parsed.games = std::move(games);
    return parsed;
}
