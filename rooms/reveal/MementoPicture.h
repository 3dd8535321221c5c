#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

// A pet's memento picture under its cover pieces, as the memento gift reaches it: the collection
// draws it and keeps which pieces each pet owns.
class MementoPicture : public engine::Component {
public:
    // Shows the pet's picture with the covers of the pieces it does not own.
    virtual void UpdatePuzzle(int CatId) = 0;
    // The picture of cover piece `PuzzleID`; none for a piece the picture has not.
    virtual std::shared_ptr<engine::Sprite> PieceSprite(int PuzzleID) const = 0;
    // Cover piece `PuzzleID` fades out through the shine colour.
    virtual void DisableAnimation(int PuzzleID, engine::Color ShineColor) = 0;
    virtual void DestroyMemento() = 0;
    // The pet owns piece `MementoId` from now on.
    virtual void UnlockMemento(int CatId, int MementoId) = 0;
    // The pet owns every piece of its picture.
    virtual bool IsMementoFinished(int CatId) const = 0;
};
