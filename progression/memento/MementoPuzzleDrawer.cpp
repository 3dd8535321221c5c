/*
 * Lays out one pet's memento picture and hides the parts it has not earned. UpdatePuzzle puts a
 * fresh copy of the picture under the node, then shows or hides the covers by what MementoManager
 * says is owned. The reveal's fade is handed to the cover itself, and DestroyMemento gives up the
 * picture and its template.
 */
#include "progression/memento/MementoPuzzleDrawer.h"

#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "progression/memento/MementoManager.h"
#include "progression/memento/MementoPuzzlePiece.h"
#include "rooms/CatData.h"
#include "rooms/CatManager.h"

void MementoPuzzleDrawer::Fields(engine::FieldBinder& f) {
    f("Pieces", Pieces);
    f("MementoNode", MementoNode);
    f("FixedScale", FixedScale);
}

void MementoPuzzleDrawer::UpdatePuzzle(int CatId) {
    // The old copy goes first, so repeated calls do not stack pictures; the ref is emptied in case
    // no new one can be made.
    if (SpawnedMemento) engine::Destroy(SpawnedMemento.Get());
    SpawnedMemento = {};
    if (const std::shared_ptr<engine::ObjectTemplate> picture = MementoManager::GetMementoTemplate(CatId)) {
        // Without a MementoNode the picture hangs under the drawer's own object.
        engine::SceneObject* node = MementoNode ? MementoNode.Get() : &object();
        if (engine::SceneObject* shown = engine::Instantiate(picture, node)) {
            shown->transform().SetLocalScale(FixedScale);
            shown->SetActive(true);
            if (auto* rect = shown->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {1, 1};
            SpawnedMemento = shown->ref();
        }
    }
    const std::shared_ptr<CatData> pet = CatManager::GetCat(CatId, 0);
    const engine::Color tint = pet ? pet->mementoColor : engine::Color{1, 1, 1, 1};
    for (int i = 0; i < static_cast<int>(Pieces.size()); ++i) {
        MementoPuzzlePiece* cover = Pieces[static_cast<std::size_t>(i)].Get();
        // An empty entry still takes up its number: Pieces[7] stands for piece 7 whatever comes
        // before it.
        if (!cover) continue;
        const bool owned = MementoManager::IsMementoUnlocked(CatId, i);
        cover->object().SetActive(!owned);
        // Painting the cover again also replaces the clear colour an earlier FadeOut left on it.
        if (!owned) {
            if (engine::Image* image = cover->mRenderer()) image->color = tint;
        }
    }
}

std::shared_ptr<engine::Sprite> MementoPuzzleDrawer::PieceSprite(int PuzzleID) const {
    MementoPuzzlePiece* cover = Piece(PuzzleID);
    engine::Image* image = cover ? cover->mRenderer() : nullptr;
    return image ? image->sprite : nullptr;
}

void MementoPuzzleDrawer::DisableAnimation(int PuzzleID, engine::Color ShineColor) {
    if (MementoPuzzlePiece* cover = Piece(PuzzleID)) cover->FadeOut(ShineColor);
}

void MementoPuzzleDrawer::DestroyMemento() {
    if (SpawnedMemento) engine::Destroy(SpawnedMemento.Get());
    SpawnedMemento = {};
    // The unload comes last, once the copy and the shared template have been let go.
    MementoManager::ClearMementoTemplate();
    engine::Resources::UnloadUnused();
}

void MementoPuzzleDrawer::UnlockMemento(int CatId, int MementoId) { MementoManager::UnlockMemento(CatId, MementoId); }

bool MementoPuzzleDrawer::IsMementoFinished(int CatId) const { return MementoManager::IsMementoFinished(CatId); }

MementoPuzzlePiece* MementoPuzzleDrawer::Piece(int PuzzleID) const {
    // With 15 entries, 0 to 14 pass; -1, 15 or an empty entry gets a warning and null, which the
    // callers take as nothing to do.
    if (PuzzleID < 0 || PuzzleID >= static_cast<int>(Pieces.size()) || !Pieces[static_cast<std::size_t>(PuzzleID)]) {
        engine::Log::Warning("MementoPuzzleDrawer: the picture has no cover piece " + std::to_string(PuzzleID));
        return nullptr;
    }
    return Pieces[static_cast<std::size_t>(PuzzleID)].Get();
}
