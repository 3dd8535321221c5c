#include "services/ServiceRegistration.h"

#include "core/popups/PopUpManager.h"
#include "services/notifications/NotificationController.h"

void RegisterServices() {
    static const engine::Connection quitting = PopUpManager::OnQuit.Connect(&NotificationController::CreateNotifications);
    (void)quitting;
}
