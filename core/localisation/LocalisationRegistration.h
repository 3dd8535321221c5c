#pragma once

// The languages' font material packs for the resources; the program calls it at start-up, a test
// in its set-up.
void RegisterLocalisationAssets();
