/*
 * Keeps the notification schedule in a JSON file and picks out what is due. A caller loads the
 * schedule, changes it in memory, for example with TakeDue, and saves it again; until then the
 * file still holds the old state. Nothing here takes a lock, so the caller must hold the
 * schedule's lock from Load to Save, or another process's change in between is overwritten.
 */
#include "engine/platform/NotificationSchedule.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// True when the key exists and its value passes the given type check. Load reads through a const
// Json, where operator[] must not be used on a missing key, so required keys go through here
// first.
bool Has(const Json& object, const char* key, bool (Json::*is)() const noexcept) {
    auto it = object.find(key);
    return it != object.end() && ((*it).*is)();
}

}  // namespace

NotificationFiles::NotificationFiles(const std::filesystem::path& folder)
    : schedule(folder / "notifications.json"),
      scheduleLock(folder / "notifications.lock"),
      gameLock(folder / "game.lock"),
      helperLock(folder / "notifier.lock") {}

NotificationSchedule NotificationSchedule::Load(const std::filesystem::path& file) {
    NotificationSchedule schedule;
    std::ifstream in(file, std::ios::binary);
    if (!in) return schedule;
    std::stringstream text;
    text << in.rdbuf();

    // Text that does not parse becomes a null value, which the object check below turns away like
    // any other wrong shape.
    const Json json = ParseJson(text.str()).value_or(Json());
    auto unreadable = [&] {
        Log::Warning("Notifications: the schedule file could not be read; it starts empty.");
        return NotificationSchedule{};
    };
    if (!json.is_object() || !Has(json, "pending", &Json::is_array) || !Has(json, "shown", &Json::is_array)) {
        return unreadable();
    }
    for (const auto& entry : json["pending"]) {
        if (!entry.is_object() || !Has(entry, "title", &Json::is_string) || !Has(entry, "text", &Json::is_string) ||
            !Has(entry, "fire_at", &Json::is_string) || !Has(entry, "id", &Json::is_number_integer) ||
            !Has(entry, "badge", &Json::is_number_integer)) {
            // One bad entry discards the whole schedule, including the entries already read:
            // unreadable answers a fresh one.
            return unreadable();
        }
        auto fireAt = DateTime::TryParse(entry["fire_at"].get<std::string>());
        if (!fireAt) return unreadable();
        // A schedule written before notifications carried a clip has none: the desktop's own sound.
        if (entry.contains("sound") && !entry["sound"].is_string()) return unreadable();
        schedule.pending.push_back({entry["title"].get<std::string>(), entry["text"].get<std::string>(), *fireAt,
                                    entry["id"].get<int>(), entry["badge"].get<int>(), entry.value("sound", "")});
    }
    for (const auto& id : json["shown"]) {
        // A negative or fractional number fails this check, so such an id also makes the file
        // unreadable.
        if (!id.is_number_unsigned()) return unreadable();
        schedule.shown.push_back(id.get<std::uint32_t>());
    }
    return schedule;
}

bool NotificationSchedule::Save(const std::filesystem::path& file) const {
    Json json = {{"pending", Json::array()}, {"shown", shown}};
    for (const LocalNotification& n : pending) {
        json["pending"].push_back(
            {{"title", n.title}, {"text", n.text}, {"fire_at", n.fireAt.ToString()}, {"id", n.id}, {"badge", n.badge},
             {"sound", n.sound}});
    }
    // Texts come from the game's tables; a broken UTF-8 sequence is replaced, never a failure.
    const std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace);

    // Written beside the target, as its name plus ".tmp", so that the rename stays within one file
    // system and can replace the file in one step.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered output may fail only when it is written out, so the flush comes before the
        // check. A file that could not be opened is caught here too. The old schedule is still in
        // place in either case.
        if (!out.flush()) {
            Log::Warning("Notifications: the schedule file could not be written.");
            return false;
        }
    }
    // The block above has closed the stream by now, since some systems refuse to rename an open
    // file.
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Log::Warning("Notifications: the schedule file could not be replaced: " + error.message());
        return false;
    }
    return true;
}

std::vector<LocalNotification> NotificationSchedule::TakeDue(DateTime now) {
    std::vector<LocalNotification> due;
    // Splits pending without changing the order of either part; a time equal to now is due. At
    // 10:00, pending times of 11:00, 10:00 and 9:00 leave 11:00 waiting and answer 9:00, 10:00.
    // Notifications for the same time keep the order they were scheduled in.
    auto kept = std::stable_partition(pending.begin(), pending.end(),
                                      [&](const LocalNotification& n) { return n.fireAt > now; });
    // The due entries are moved out before the erase destroys their emptied places.
    due.assign(std::make_move_iterator(kept), std::make_move_iterator(pending.end()));
    pending.erase(kept, pending.end());
    std::stable_sort(due.begin(), due.end(),
                     [](const LocalNotification& a, const LocalNotification& b) { return a.fireAt < b.fireAt; });
    return due;
}

// Pending is in scheduling order, not by time, so the earliest has to be searched for. The answer
// can lie in the past if TakeDue has not run first.
std::optional<DateTime> NotificationSchedule::NextDue() const {
    if (pending.empty()) return std::nullopt;
    return std::min_element(pending.begin(), pending.end(), [](const LocalNotification& a, const LocalNotification& b) {
               return a.fireAt < b.fireAt;
           })->fireAt;
}

}  // namespace engine
