#pragma once

// Connects the services to the moments the lower layers raise: the reminders are handed over as
// the player quits. Safe to call more than once.
void RegisterServices();
