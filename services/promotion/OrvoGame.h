#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One of the maker's other games, as the games list describes it. Records are never changed once
// read; the views and the interstitial share them with the list.
struct OrvoGame {
    int pk = 0;
    int order = 0;
    // Promotion weight: the interstitial takes games above 1 first, then games above 0.
    int cross_promotion = 0;
    std::string name;
    std::string slug;
    std::string colorBG;
    std::string colorFG;
    std::string logo;
    // Picture addresses (http or https; anything else is read as none).
    std::string storeIcon;
    std::string socialImage;
    std::string crossPromo;
    std::string intersitial;
    std::string description;
    // Store links (http or https; anything else is read as none).
    std::string androidLink;
    std::string iOSLink;

    // The store link for the platform the game runs on: Android's there, iOS's everywhere else.
    const std::string& StoreLink() const;
};

using OrvoGamePtr = std::shared_ptr<const OrvoGame>;
// The games of a list, in the list's order; null when there is no list.
using OrvoGameArray = std::shared_ptr<const std::vector<OrvoGamePtr>>;

// The root of the server's reply, {"games": [...]}.
struct OrvoGames {
    static constexpr std::size_t kMaxReplyBytes = 256 * 1024;
    static constexpr std::size_t kMaxGames = 100;
    static constexpr std::size_t kMaxTextBytes = 2 * 1024;

    // Null when "games" is missing or null.
    OrvoGameArray games;

    // A reply that is no JSON object, larger than kMaxReplyBytes, with more than kMaxGames games
    // or a text longer than kMaxTextBytes is refused with a warning: nothing. A value of the wrong
    // type takes its default with a warning.
    static std::optional<OrvoGames> Parse(std::string_view body);
};
