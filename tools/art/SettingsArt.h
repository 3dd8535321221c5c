#pragma once

#include <string_view>

#include "tools/art/Raster.h"

// The settings window and the store's daily reward: the gear on the HUD, the switches' pictures,
// the slider's knob, the flags of the languages, and the week's gem and check pictures.
namespace art {

Raster Gear();
Raster Speaker();
Raster PinIcon();
Raster DroppingIcon();
Raster PrivacyShield();
Raster SliderKnob();
Raster CheckMark();
// One, two or three gems in a heap.
Raster Gems(int count);
// The flag of a language, by its text column: "EN", "SP", "FR", "pt_BR", "RU", "CN_Simplified",
// "CN_Taiwan", "JPN", "GER", "ITA", "KOR", "THAI"; and "CA" for Catalan.
Raster Flag(std::string_view column);

}  // namespace art
