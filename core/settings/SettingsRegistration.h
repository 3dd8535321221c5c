#pragma once

// The settings panel, the tabs, and what the panel's buttons call.
void RegisterSettingsComponents();
