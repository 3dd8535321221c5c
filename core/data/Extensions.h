#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/platform/PixelPicture.h"
#include "engine/render/Texture.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

// Small helpers the game's features share.
class Extensions {
public:
    // The render target's pixels as an RGB picture of its size, rows from the bottom. Without a
    // renderer the picture is black.
    static engine::PixelPicture toTexture2D(const engine::Texture& rTex);

    // Each position in turn swaps with any position of the list, itself included. The walking pets
    // are placed by this exact order of draws, so it stays as it is rather than an even shuffle.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int j = engine::Random::Range(0, static_cast<int>(list.size()));
            Swap(list, i, static_cast<std::size_t>(j));
        }
    }

    template <class T>
    static void Swap(std::vector<T>& list, std::size_t i, std::size_t j) {
        if (i >= list.size() || j >= list.size()) {
            engine::Log::Warning("Swap: positions " + std::to_string(i) + " and " + std::to_string(j) +
                                 " are not both in a list of " + std::to_string(list.size()) + "; nothing swapped");
            return;
        }
        T first = list[i];
        T second = list[j];
        list[i] = second;
        list[j] = first;
    }
};
