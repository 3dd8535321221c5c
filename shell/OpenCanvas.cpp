/*
 * Hands the main canvas's SafeWindow to the pop-up manager; the tap sound comes after both
 * managers are found, so a refused tap stays silent.
 */
#include "shell/OpenCanvas.h"

#include "core/popups/PopUpManager.h"
#include "core/sound/SoundManager.h"
#include "engine/util/Log.h"
#include "shell/CanvasManager.h"

void OpenCanvas::OpenSafeBox() {
    if (!PopUpManager::instance || !CanvasManager::instance) {
        engine::Log::Warning("OpenCanvas: no pop-up manager or main canvas; the safe box does not open");
        return;
    }
    PopUpManager::instance->OpenPopUp(CanvasManager::instance->SafeWindow.Get());
    SoundManager::Play(eSoundClips::TAP_METAL_SOFT_RR2_POST);
}
