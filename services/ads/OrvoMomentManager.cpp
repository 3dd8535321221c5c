#include "services/ads/OrvoMomentManager.h"

#include "engine/util/Log.h"

void OrvoMomentManager::CreateMoment(const std::string&) { engine::Log::Info("OrvoMomentManager: moment created"); }
