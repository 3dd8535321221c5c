/*
 * Begin fixes an absolute end time, which Finished compares with the clock.
 */
#include "pets/TimedCareTool.h"

#include "engine/time/Time.h"

void TimedCareTool::Begin() { endTime = engine::Time::time() + Duration(); }

bool TimedCareTool::Finished() const { return engine::Time::time() >= endTime; }
