#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/sound/SoundClipNames.h"
#include "engine/assets/FieldBinder.h"

// The ids of the clips, in the order of the list.
enum class eSoundClips : int {
#define MIRTH_SOUND_CLIP_ID(name) name,
    MIRTH_SOUND_CLIPS(MIRTH_SOUND_CLIP_ID)
#undef MIRTH_SOUND_CLIP_ID
};

inline constexpr std::size_t kSoundClipCount = 138;

// The names for scene files and the developer panel.
std::span<const engine::EnumName> EnumNames(eSoundClips);

// The slot of a clip id, or none for a value outside the ids (scene data gives them as numbers too).
std::optional<std::size_t> SoundClipSlot(eSoundClips clip);

// The member name of a valid id; empty for any other value.
std::string_view SoundClipName(eSoundClips clip);
