#pragma once

#include <memory>

namespace engine {
class ObjectTemplate;
}  // namespace engine

// Which pieces of their memento pictures the pets own, and the one picture template in use.
// A pet's picture has MementoLimit pieces; it is finished when the pet owns them all.
class MementoManager {
public:
    static constexpr int MementoLimit = 15;

    static bool IsMementoUnlocked(int CatId, int MementoId);
    // A piece outside the picture is refused, with a warning.
    static void UnlockMemento(int CatId, int MementoId);
    static int GetUnlockedMementoCount(int CatID);
    static bool IsMementoFinished(int CatID) { return GetUnlockedMementoCount(CatID) == MementoLimit; }
    // The picture of pet `ID` ("Prefabs/Mementos/Memento_007"); asking for the same pet again
    // loads nothing new.
    static std::shared_ptr<engine::ObjectTemplate> GetMementoTemplate(int ID);
    static void ClearMementoTemplate();
};
