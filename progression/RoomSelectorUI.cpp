#include "progression/RoomSelectorUI.h"

#include "engine/assets/FieldBinder.h"

void RoomSelectorUI::Fields(engine::FieldBinder& f) { f("ComingSoonSprite", ComingSoonSprite); }
