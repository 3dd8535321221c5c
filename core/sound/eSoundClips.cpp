/*
 * Builds the clip name table from the same list as the enum, so an id is also the index of its
 * name.
 */
#include "core/sound/eSoundClips.h"

#include <array>

namespace {

constexpr auto kNames = [] {
    std::array<engine::EnumName, kSoundClipCount> names{};
    std::size_t next = 0;
#define MIRTH_SOUND_CLIP_NAME(name) names[next++] = {#name, static_cast<int>(eSoundClips::name)};
    MIRTH_SOUND_CLIPS(MIRTH_SOUND_CLIP_NAME)
#undef MIRTH_SOUND_CLIP_NAME
    return names;
}();

// The count is written by hand: WASH_4, the last id, must be 137 for 138 clips. Adding a clip
// before it without raising the count stops the build here.
static_assert(static_cast<std::size_t>(eSoundClips::WASH_4) + 1 == kSoundClipCount);

}  // namespace

std::span<const engine::EnumName> EnumNames(eSoundClips) { return kNames; }

std::optional<std::size_t> SoundClipSlot(eSoundClips clip) {
    return engine::SafeIndex(kSoundClipCount, static_cast<int>(clip));
}

std::string_view SoundClipName(eSoundClips clip) {
    const auto slot = SoundClipSlot(clip);
    return slot ? kNames[*slot].name : std::string_view();
}
