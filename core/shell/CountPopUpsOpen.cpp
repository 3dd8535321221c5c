/*
 * Asks the pop-up manager, if there is one, to recount.
 */
#include "core/shell/CountPopUpsOpen.h"

#include "core/shell/PopUpManager.h"

void CountPopUpsOpen::Recount() {
    if (PopUpManager::instance) PopUpManager::instance->CountPopUpsOpen();
}
