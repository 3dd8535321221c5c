#pragma once

// Sells the pet box's pets, the older line's cats 1 to 14, for gems. The price follows how many
// pets of the room the player owns, read anew on every use.
class CatPurchaser {
public:
    // 5, 7 or 10 gems with 2, 3 or 4 pets of the room owned; 15 otherwise.
    static int Price();
    static bool CanPurchaseCat();
    // Takes the price when the wallet holds it; nothing is taken when no cat is left to give.
    static bool TryPurchaseCat();
    // Unlocks a cat still missing and answers its id; -1, with nothing unlocked, when every cat
    // is owned. Takes no gems: the caller charges first.
    static int PurchaseCat();
    // Whether a cat of the line is still missing.
    static bool AnyCatLeft();
};
