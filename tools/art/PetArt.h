#pragma once

#include <string>

#include "tools/art/Raster.h"

// The pets' pictures: the parts their figure is built from, in each pet's own colours, the parts
// every figure shares (tinted by the figure with the pet's eye and mouth colours), and the
// pictures of whole pets, their house and the portal they travel through.
namespace art {

// The parts in every pet's sprite set, by the lower-case names the figure looks them up by.
inline constexpr const char* kPetParts[] = {"body", "head", "snout", "mane", "horn", "ear", "paw", "tail"};
// The parts every figure shares, drawn light so that a tint gives them their colour.
inline constexpr const char* kFigureParts[] = {"eye", "glint", "mouth"};

// A pet's coat: every picture of one pet shares it.
Rgba PetColour(int room, int pet);
Raster PetPart(int room, int pet, const std::string& part);
Raster FigurePart(const std::string& part);
Raster PetFace(int room, int pet);
Raster PetPicture(int room, int pet, char frame);  // travel and room pictures, frames 'a' and 'b'
Raster UnknownPet();
// A pet's memento: a keepsake photo of it on a sunny meadow in a wooden frame, 320 x 192.
Raster MementoPhoto(int pet);
// One cover piece laid over a memento until the pet earns it: a light puzzle piece that the
// reveal tints with the pet's memento colour.
Raster MementoCover();
// The active pet's house, which it stands in while it is home.
Raster PetHouse();
// The portal that stands in the house's place while the pet is away.
Raster Portal();
// The mark the splash opens with: a pet on a round badge.
Raster Emblem();
// The game's icon in the desktop's menu: the splash's mark, 256 pixels wide and high.
Raster AppIcon();

}  // namespace art
