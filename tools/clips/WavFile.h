#pragma once

#include <string>
#include <vector>

namespace clips {

// Writes mono samples (-1..1) as 16-bit PCM WAV. False when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate);

}  // namespace clips
