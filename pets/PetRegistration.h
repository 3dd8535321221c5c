#pragma once

// The pet windows the main canvas keeps by their types, and the care action the room reads.
void RegisterPetComponents();
