#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

namespace test {

// Damaged copies of a good input for the decoders' fuzz tests, the same ones on every run: each copy
// has a few random bytes flipped, set to a boundary value, inserted or removed, a run repeated, or
// its tail cut.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : random(seed) {}

    std::vector<std::uint8_t> Damage(std::vector<std::uint8_t> bytes) {
        const int changes = Pick(1, 4);
        for (int i = 0; i < changes; ++i) DamageOnce(bytes);
        return bytes;
    }

private:
    static constexpr std::uint8_t kBoundaries[] = {0x00, 0x01, 0x7f, 0x80, 0xfe, 0xff};

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    std::size_t At(const std::vector<std::uint8_t>& bytes) {
        return static_cast<std::size_t>(Pick(0, static_cast<int>(bytes.size()) - 1));
    }

    void DamageOnce(std::vector<std::uint8_t>& bytes) {
        if (bytes.empty()) {
            bytes.push_back(static_cast<std::uint8_t>(Pick(0, 255)));
            return;
        }
        const auto where = static_cast<std::ptrdiff_t>(At(bytes));
        switch (Pick(0, 5)) {
            case 0: bytes[where] ^= static_cast<std::uint8_t>(1 << Pick(0, 7)); break;
            case 1: bytes[where] = kBoundaries[Pick(0, static_cast<int>(std::size(kBoundaries)) - 1)]; break;
            case 2: bytes.insert(bytes.begin() + where, static_cast<std::uint8_t>(Pick(0, 255))); break;
            case 3: bytes.erase(bytes.begin() + where); break;
            case 4: {
                const std::vector<std::uint8_t> run(bytes.begin() + where,
                                                    bytes.begin() + std::min<std::ptrdiff_t>(where + Pick(1, 8),
                                                                                             std::ssize(bytes)));
                bytes.insert(bytes.begin() + where, run.begin(), run.end());
                break;
            }
            default: bytes.resize(static_cast<std::size_t>(where)); break;
        }
    }

    std::mt19937 random;
};

}  // namespace test
