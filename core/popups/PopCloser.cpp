/*
 * Forwards to Back, so an open question is answered before any window closes.
 */
#include "core/popups/PopCloser.h"

#include "core/popups/PopUpManager.h"

void PopCloser::Close() {
    if (PopUpManager::instance) PopUpManager::instance->Back();
}
