#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/DateTime.h"
#include "engine/util/Event.h"
#include "services/promotion/OrvoGame.h"

// The maker's games list: the last reply kept in the preference store with the local time it
// came, valid for one day, and read into shared OrvoGame records. Views listen for fresh lists.
class CrossPromotionState {
public:
    static constexpr const char* DATE_FORMAT = "yyyy-MM-dd HH:mm";
    static constexpr const char* LAST_UPDATED_KEY = "ORVO_CROSS_PROMOTION_LAST_UPDATED";
    static constexpr const char* JSON_STRING_KEY = "ORVO_CROSS_PROMOTION_JSON_STRING";
    // On the maker's server.
    static constexpr const char* URL = "/api/game/";

    using CrossPromotionSuccessEvent = engine::Event<const OrvoGameArray&>;
    using CrossPromotionFailedEvent = engine::Event<const std::string&>;
    static inline CrossPromotionSuccessEvent SuccessGamesEvent;
    static inline CrossPromotionFailedEvent FailedGameEvent;

    // The list while its stamp is at most a day old (a stamp ahead of the clock passes), else
    // null. The stored reply is read the first time it is needed.
    static OrvoGameArray games();
    static void SetGames(OrvoGameArray list);

    // The local time of the last download; read from the store once a run. A stored text that is
    // not "yyyy-MM-dd HH:mm" counts as none, with a warning.
    static std::optional<engine::DateTime> lastUpdated();
    // Stores a present value with minutes only; an absent one clears the stamp in memory.
    static void SetLastUpdated(std::optional<engine::DateTime> stamp);

    // The download's outcomes.
    static void SuccesfullCall(const std::string& response);
    static void FailedCall(const std::string& error);

    // "yyyy-MM-dd HH:mm" in local time, and back; nothing when the text is not exactly that.
    static std::string FormatStamp(engine::DateTime stamp);
    static std::optional<engine::DateTime> ParseStamp(std::string_view text);
};
