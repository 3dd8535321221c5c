/*
 * Keeps an in-memory table of named dates and mirrors it to the preference store. Reads and
 * updates go through LoadIfNeeded, which fills the table from the numbered index slots before its
 * first use. An update changes the table and then writes every slot and date again in one
 * transaction. All of this works on the single DateState behind State(), so replacing that object
 * with a fresh one forgets the dates and makes the next access load again.
 */
#include "core/save/DateEvents.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/store/PrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/util/Event.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace {

// Two views of the same names: a name in unreadable also has an entry in dates, holding the
// minimum date, so it keeps its place in the index.
struct DateState {
    // In the order the names were first added; nothing is ever removed.
    std::vector<std::pair<std::string, engine::DateTime>> dates;
    // The stored texts that were no date, by name: kept as they stand, never overwritten with a guess.
    std::map<std::string, std::string, std::less<>> unreadable;
    // Set even when the store held no dates, so an empty store is not read again on each access.
    bool DataLoaded = false;
    engine::Connection wiped;
};

DateState& State() {
    static DateState state;
    // The initialiser of a function static runs once, so the reset hook is registered once however
    // often State() is called.
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { state = DateState{}; });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

// Does not load, which lets AddDatePair call it in the middle of a load. The pointer goes into the
// vector, so adding a name can invalidate it.
engine::DateTime* Find(std::string_view key) {
    for (auto& [name, date] : State().dates) {
        if (name == key) return &date;
    }
    return nullptr;
}

std::string IndexSlot(std::size_t n) { return DateEvents::IndexKey + std::to_string(n); }

void LoadIfNeeded() {
    if (!State().DataLoaded) DateEvents::LoadDateData();
}

}  // namespace

bool DateEvents::DataLoaded() { return State().DataLoaded; }

engine::DateTime DateEvents::GetDate(std::string_view Key) {
    LoadIfNeeded();
    const engine::DateTime* date = Find(Key);
    return date ? *date : engine::DateTime::MinValue();
}

void DateEvents::UpdateDatePair(std::string_view Key, engine::DateTime dateString) {
    LoadIfNeeded();
    // The kept text must go before the save, since SaveDates prefers it to the date and would
    // write the old text over the new value.
    if (const auto broken = State().unreadable.find(Key); broken != State().unreadable.end()) {
        State().unreadable.erase(broken);
    }
    if (engine::DateTime* date = Find(Key)) {
        *date = dateString;
    } else {
        State().dates.emplace_back(std::string(Key), dateString);
    }
    SaveDates();
}

void DateEvents::SaveDates() {
    engine::PrefStore& store = engine::Prefs();
    // The index and the dates it names go in together.
    engine::PrefTransaction save(store);
    const auto& dates = State().dates;
    const auto& unreadable = State().unreadable;
    for (std::size_t k = 0; k < dates.size(); ++k) {
        const auto& [name, date] = dates[k];
        const auto broken = unreadable.find(name);
        // Slots are numbered by position in the vector: the third name goes to "SavedTime_Key_2".
        store.SetString(IndexSlot(k), name);
        store.SetString(name, broken != unreadable.end() ? broken->second : DateToString(date));
    }
    save.Commit();
}

void DateEvents::LoadDateData() {
    DateState& state = State();
    engine::PrefStore& store = engine::Prefs();
    state.dates.clear();
    state.unreadable.clear();
    for (std::size_t n = 0; store.HasKey(IndexSlot(n)); ++n) {
        const std::string name = store.GetString(IndexSlot(n));
        if (store.HasKey(name)) AddDatePair(name, store.GetString(name));
    }
    state.DataLoaded = true;
    // A fresh start wipes the store: the dates kept here must go with it.
    state.wiped = store.Wiped.Connect([] { State() = DateState{}; });
}

void DateEvents::AddDatePair(std::string_view Key, std::string_view dateString) {
    if (Find(Key)) return;
    std::optional<engine::DateTime> date = StringToDate(dateString);
    if (!date) {
        engine::Log::Warning("DateEvents: the date \"" + std::string(Key) + "\" holds \"" + std::string(dateString) +
                             "\", which is no date; it reads as never set.");
        // The entry is still added to dates below, because SaveDates walks only that list and
        // would otherwise not write this text.
        State().unreadable.emplace(std::string(Key), std::string(dateString));
    }
    State().dates.emplace_back(std::string(Key), date.value_or(engine::DateTime::MinValue()));
}

bool DateEvents::IsUnreadable(std::string_view Key) {
    LoadIfNeeded();
    return State().unreadable.contains(Key);
}

std::optional<engine::DateTime> DateEvents::StringToDate(std::string_view iDate) {
    return engine::DateTime::TryParse(iDate);
}

std::string DateEvents::DateToString(engine::DateTime iDate) { return iDate.ToString(); }
