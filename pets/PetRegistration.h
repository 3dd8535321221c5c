#pragma once

// The pet windows the main canvas keeps by their types, the care menu, window and tools, and the
// care action the room reads.
void RegisterPetComponents();
