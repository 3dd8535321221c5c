#pragma once

namespace engine {

// The "AudioSource" component and clip files (".wav", ".ogg", decoded by the installed audio
// system); the program calls it at start-up, a test in its set-up.
void RegisterAudioComponents();

}  // namespace engine
