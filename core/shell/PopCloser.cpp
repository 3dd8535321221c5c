/*
 * Forwards a close request to the pop-up manager's back step, if a manager exists.
 */
#include "core/shell/PopCloser.h"

#include "core/shell/PopUpManager.h"

void PopCloser::Close() {
    if (PopUpManager::instance) PopUpManager::instance->Back();
}
