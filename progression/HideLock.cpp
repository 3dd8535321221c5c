/*
 * Tests the tutorial flag once, at Start, and deactivates its object if set.
 */
#include "progression/HideLock.h"

#include "core/save/TutorialFlags.h"
#include "engine/scene/SceneObject.h"

void HideLock::Start() {
    if (TutorialFlags::IsFirstTutorialFinished()) object().SetActive(false);
}
