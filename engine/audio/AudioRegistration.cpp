/*
 * Ties audio into asset loading by registering the source component under the type name that files
 * use, and one loader for both clip extensions.
 */
#include "engine/audio/AudioRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/util/Log.h"

namespace engine {

void RegisterAudioComponents() {
    ComponentRegistry::Register<AudioSource>("AudioSource");
    Resources::RegisterType<AudioClip>({".wav", ".ogg"}, [](const ResourceFile& file) -> std::shared_ptr<AudioClip> {
        // Looked up at each load, so registering may come before a system is installed.
        AudioSystem* audio = AudioSystem::Get();
        if (!audio) {
            Log::Error("Audio clip '" + file.path + "' cannot load: no audio system is installed");
            return nullptr;
        }
        return audio->LoadClip(file.file.string());  // named after its file: "Bell"
    });
}

}  // namespace engine
