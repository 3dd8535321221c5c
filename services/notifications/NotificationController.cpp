#include "services/notifications/NotificationController.h"

#include "core/save/DateEvents.h"
#include "engine/store/TrustedClock.h"
#include "services/notifications/NotificationMngr.h"

void NotificationController::CreateNotifications() {
    NotificationMngr::CancelNotifications();
    DateEvents::UpdateDatePair(LastTimeOnAppKey, engine::TrustedTime().Now());
}
