/*
 * Records which memento pieces each pet has and loads memento templates. Ownership is read from
 * and written to the save under a pet and piece pair, with nothing cached here. Templates go
 * through a cache of one entry, which a new id replaces and ClearMementoTemplate empties.
 */
#include "progression/memento/MementoManager.h"

#include <cstdio>
#include <string>

#include "core/save/OrvoSave.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace {

struct TemplateCache {
    int lastId = -1;
    std::shared_ptr<engine::ObjectTemplate> MementoTemplate;
};

TemplateCache& Cache() {
    static TemplateCache cache;
    static const bool resetRegistered = [] {
        // Runs at reset, when the static cache already exists, so calling Cache() from inside it
        // does not re-enter its initialisation.
        engine::StaticState::OnReset([] { Cache() = {}; });
        return true;
    }();
    (void)resetRegistered;
    return cache;
}

std::string TemplatePath(int id) {
    char digits[16];
    // Pads to three digits without cutting longer ids: 7 ends in 007, 1234 stays 1234.
    std::snprintf(digits, sizeof digits, "%03d", id);
    return std::string("Prefabs/Mementos/Memento_") + digits;
}

}  // namespace

bool MementoManager::IsMementoUnlocked(int CatId, int MementoId) {
    return OrvoSave::GetPairedIntValue(OrvoSaveNames::MixedKeys::CatMemento, CatId, MementoId) != 0;
}

void MementoManager::UnlockMemento(int CatId, int MementoId) {
    // Accepts pieces 0 to MementoLimit - 1, the same range GetUnlockedMementoCount walks, so each
    // stored piece is counted.
    if (MementoId < 0 || MementoId >= MementoLimit) {
        engine::Log::Warning("MementoManager: a memento has no piece " + std::to_string(MementoId) + "; pet " +
                             std::to_string(CatId) + " gets none");
        return;
    }
    OrvoSave::SetPairedIntValue(OrvoSaveNames::MixedKeys::CatMemento, CatId, MementoId, 1);
}

int MementoManager::GetUnlockedMementoCount(int CatID) {
    int owned = 0;
    for (int piece = 0; piece < MementoLimit; ++piece) owned += IsMementoUnlocked(CatID, piece) ? 1 : 0;
    return owned;
}

std::shared_ptr<engine::ObjectTemplate> MementoManager::GetMementoTemplate(int ID) {
    TemplateCache& cache = Cache();
    if (ID != cache.lastId) {
        // The id is kept with whatever Load returns, so asking again for the same id does not load
        // again. An id of -1 matches the empty cache and gives null without a load.
        cache.lastId = ID;
        cache.MementoTemplate = engine::Resources::Load<engine::ObjectTemplate>(TemplatePath(ID));
    }
    return cache.MementoTemplate;
}

// Drops only the cache's share; a caller still holding the pointer keeps its template alive.
void MementoManager::ClearMementoTemplate() { Cache() = {}; }
