#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/util/Math.h"
#include "rooms/reveal/MementoPicture.h"

class MementoPuzzlePiece;

// The memento reveal's picture: the pet's memento under its cover pieces, one per piece of the
// picture, a cover showing for each piece the pet does not own yet, in the pet's memento colour.
class MementoPuzzleDrawer : public MementoPicture {
public:
    void Fields(engine::FieldBinder& f) override;

    void UpdatePuzzle(int CatId) override;
    std::shared_ptr<engine::Sprite> PieceSprite(int PuzzleID) const override;
    void DisableAnimation(int PuzzleID, engine::Color ShineColor) override;
    void DestroyMemento() override;
    void UnlockMemento(int CatId, int MementoId) override;
    bool IsMementoFinished(int CatId) const override;

    // In piece order.
    std::vector<engine::Ref<MementoPuzzlePiece>> Pieces;
    engine::Ref<engine::SceneObject> MementoNode;
    engine::Ref<engine::SceneObject> SpawnedMemento;
    engine::Vec2 FixedScale{1, 1};

private:
    MementoPuzzlePiece* Piece(int PuzzleID) const;
};
