/*
 * Passes the request on to the current manager, if there is one.
 */
#include "core/popups/CountPopUpsOpen.h"

#include "core/popups/PopUpManager.h"

void CountPopUpsOpen::Recount() {
    if (PopUpManager::instance) PopUpManager::instance->CountPopUpsOpen();
}
