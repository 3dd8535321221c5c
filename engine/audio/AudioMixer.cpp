/*
 * Sums playing voices into output blocks and passes word between the main thread and the mixing
 * one. Commands wait in a queue until Mix takes them all, applies them in the order they were
 * pushed, adds up the voices and puts those that ran out in the finished list for TakeFinished.
 * The lock covers the queue, the finished list and the clock; the voices are touched only from
 * Mix, so the summing runs without it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {

void AudioMixer::Push(AudioCommand command) {
    std::lock_guard guard(lock);
    pending.push_back(std::move(command));
}

std::vector<AudioFinished> AudioMixer::TakeFinished() {
    std::lock_guard guard(lock);
    return std::exchange(finished, {});
}

std::int64_t AudioMixer::clockFrames() const {
    std::lock_guard guard(lock);
    return nextFrame;
}

void AudioMixer::Apply(const AudioCommand& c, std::int64_t blockStart) {
    switch (c.kind) {
        case AudioCommand::Kind::Play:
            if (c.clip && c.clip->frames() > 0) {
                voices.push_back({c.source, c.voice, c.clip, c.samples, c.volume, c.scale, c.loop, c.oneShot,
                                  std::max(c.startFrame, blockStart)});
            } else {
                // An empty clip has nothing to play, so it is reported as ended at once; its
                // source would otherwise keep counting the voice as playing.
                finished.push_back({c.source, c.voice});  // guarded: Mix holds the lock here
            }
            break;
        case AudioCommand::Kind::Stop:
            // No finish notice is given here: the source drops the voices it stops from its own
            // list.
            std::erase_if(voices,
                          [&](const Voice& v) { return v.source == c.source && (c.voice == 0 || v.id == c.voice); });
            break;
        case AudioCommand::Kind::SetVolume:
            for (Voice& v : voices) {
                if (v.source == c.source) v.volume = c.volume;
            }
            break;
        case AudioCommand::Kind::SetLoop:
            for (Voice& v : voices) {
                if (v.source == c.source && !v.oneShot) v.loop = c.loop;
            }
            break;
    }
}

void AudioMixer::Mix(float* out, int frames) {
    std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(frames) * AudioClip::kChannels);
    std::int64_t blockStart;
    std::vector<AudioFinished> ended;
    {
        // Taking the commands and moving the clock in one step: whatever was asked before this
        // point starts in this block, at the very frame the clock showed.
        std::lock_guard guard(lock);
        blockStart = nextFrame;
        nextFrame += frames;
        taken.swap(pending);
        for (const AudioCommand& c : taken) Apply(c, blockStart);
    }
    // Must be empty before the next swap, or pending would get these commands back and they would
    // run again.
    taken.clear();

    const float gain = master.load();
    const std::int64_t blockEnd = blockStart + frames;
    for (Voice& v : voices) {
        if (v.startFrame >= blockEnd) continue;
        const float level = v.volume * v.scale * gain;
        const std::int64_t length = v.clip->frames();
        // With 512 frames from 48000 and a start at 48100, writing begins at frame 100. A looping
        // clip of 300 frames then gives a run of 300, wraps, and gives a run of 112, leaving its
        // position at 112.
        std::int64_t at = v.startFrame > blockStart ? v.startFrame - blockStart : 0;
        while (at < frames) {
            const std::int64_t run = std::min<std::int64_t>(frames - at, length - v.position);
            // A silent voice still advances, so it ends on time.
            if (v.samples) {
                const float* src = v.samples + v.position * AudioClip::kChannels;
                float* dst = out + at * AudioClip::kChannels;
                for (std::int64_t i = 0; i < run * AudioClip::kChannels; ++i) dst[i] += src[i] * level;
            }
            at += run;
            v.position += run;
            if (v.position < length) break;
            if (!v.loop) {
                ended.push_back({v.source, v.id});
                break;
            }
            v.position = 0;
        }
    }
    std::erase_if(voices, [&](const Voice& v) { return !v.loop && v.position >= v.clip->frames(); });
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(frames) * AudioClip::kChannels; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
    if (!ended.empty()) {
        std::lock_guard guard(lock);
        finished.insert(finished.end(), ended.begin(), ended.end());
    }
}

}  // namespace engine
