#pragma once

#include <string>

// The reward-moment hooks; a moment only reaches the log.
class OrvoMomentManager {
public:
    static void CreateMoment(const std::string& momentName);
};
