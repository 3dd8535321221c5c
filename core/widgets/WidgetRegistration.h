#pragma once

// The small widgets for scene files (tweeners, depth sorters, chat text, animated buttons); the
// program calls it at start-up, a test in its set-up.
void RegisterWidgetComponents();
