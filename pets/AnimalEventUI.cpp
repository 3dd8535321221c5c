/*
 * Opens the gem dog's window by making its object active, and does nothing while RozIzaWindow is
 * unset.
 */
#include "pets/AnimalEventUI.h"

#include "engine/scene/SceneObject.h"
#include "pets/RozIzaUI.h"

void AnimalEventUI::Fields(engine::FieldBinder& f) { f("RozIzaWindow", RozIzaWindow); }

void AnimalEventUI::EnableRozIzaWindow() {
    if (RozIzaWindow) RozIzaWindow->object().SetActive(true);
}
