#include "tools/art/Painters.h"

#include <cmath>

namespace art {

namespace {
constexpr Rgba kInk{40, 30, 50, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr float kGolden = 0.6180339f;

Rgba RoomColour(int room) { return Rgba::FromHue(0.08f + room * 0.27f, 0.35f, 0.85f); }
}  // namespace

Raster RoomBackground(int room) {
    // 12 x 8 world units at 100 pixels a unit: floor, wall and a skirting line.
    const Rgba wall = RoomColour(room);
    Raster r(1200, 800, wall);
    r.FillRect(0, 520, 1200, 280, wall.Darker(0.7f));
    r.FillRect(0, 510, 1200, 12, wall.Darker(0.45f));
    for (int x = 0; x < 1200; x += 150) r.FillRect(x, 520, 4, 280, wall.Darker(0.6f));
    r.FillRoundedRect(480, 120, 240, 200, 20, Rgba{190, 225, 255, 255});  // a window
    r.Text("ROOM " + std::to_string(room), 600, 420, 12, kInk);
    return r;
}

Raster RoomSplash(int room, bool blueprint) {
    const Rgba base = blueprint ? Rgba{40, 80, 160, 255} : RoomColour(room);
    Raster r(400, 300, base);
    const Rgba line = blueprint ? Rgba{200, 225, 255, 255} : base.Darker(0.5f);
    r.Border(8, line);
    r.FillRect(40, 190, 320, 6, line);
    r.Text(std::to_string(room), 200, 120, 16, line);
    if (blueprint) r.Text("LOCKED", 200, 240, 5, line);
    return r;
}

Raster RoomItem(int room, int item) {
    const Rgba colour = Rgba::FromHue(room * 0.25f + item * kGolden, 0.5f, 0.92f);
    Raster r(128, 128);
    r.FillRoundedRect(6, 6, 116, 116, 22, colour);
    r.FillRect(6, 96, 116, 6, colour.Darker(0.7f));
    r.Text(std::to_string(item), 64, 58, item >= 100 ? 7 : 9, kInk);
    r.Text("R" + std::to_string(room), 64, 110, 2, kInk);
    return r;
}

Raster GenericItem() {
    Raster r(128, 128);
    r.FillRoundedRect(6, 6, 116, 116, 22, Rgba{170, 170, 180, 255});
    r.Text("?", 64, 64, 12, kWhite);
    return r;
}

Rgba PetColour(int room, int pet) { return Rgba::FromHue(0.55f + room * 0.11f + pet * kGolden, 0.45f, 0.95f); }

Raster PetPart(int room, int pet, const std::string& part) {
    const Rgba fur = PetColour(room, pet);
    const Rgba edge = fur.Darker(0.6f);
    if (part == "body") {
        Raster r(160, 110);
        r.FillEllipse(80, 55, 78, 53, edge);
        r.FillEllipse(80, 55, 72, 47, fur);
        return r;
    }
    if (part == "head") {
        Raster r(110, 100);
        r.FillEllipse(55, 50, 53, 48, edge);
        r.FillEllipse(55, 50, 47, 42, fur);
        r.FillCircle(38, 45, 7, kInk);
        r.FillCircle(72, 45, 7, kInk);
        return r;
    }
    if (part == "tail") {
        Raster r(40, 90);
        r.FillEllipse(20, 45, 18, 44, edge);
        r.FillEllipse(20, 45, 13, 39, fur);
        return r;
    }
    if (part == "paw") {
        Raster r(34, 60);
        r.FillRoundedRect(2, 2, 30, 56, 12, edge);
        r.FillRoundedRect(6, 6, 22, 48, 9, fur);
        return r;
    }
    if (part == "ear") {
        Raster r(40, 50);
        r.FillTriangle(2, 48, 20, 2, 38, 48, edge);
        r.FillTriangle(8, 44, 20, 10, 32, 44, fur);
        return r;
    }
    if (part == "horn") {
        Raster r(26, 60);
        r.FillTriangle(2, 58, 13, 1, 24, 58, Rgba{250, 215, 90, 255});
        return r;
    }
    if (part == "mane") {
        Raster r(120, 60);
        for (int i = 0; i < 5; ++i) r.FillCircle(14 + i * 23.0f, 30, 16, Rgba::FromHue(pet * kGolden + i * 0.1f, 0.6f, 0.9f));
        return r;
    }
    // snout
    Raster r(60, 40);
    r.FillEllipse(30, 20, 28, 18, fur.Darker(0.85f));
    r.FillEllipse(30, 14, 8, 5, kInk);
    return r;
}

Raster PetFace(int room, int pet) {
    const Rgba fur = PetColour(room, pet);
    Raster r(128, 128);
    r.FillCircle(64, 64, 60, fur.Darker(0.6f));
    r.FillCircle(64, 64, 54, fur);
    r.FillTriangle(14, 40, 30, 4, 46, 30, fur.Darker(0.6f));
    r.FillTriangle(82, 30, 98, 4, 114, 40, fur.Darker(0.6f));
    r.FillCircle(44, 56, 8, kInk);
    r.FillCircle(84, 56, 8, kInk);
    r.FillEllipse(64, 84, 16, 9, fur.Darker(0.75f));
    r.Text(std::to_string(pet), 64, 110, 3, kInk);
    return r;
}

Raster PetPicture(int room, int pet, char frame) {
    Raster r(256, 256);
    const Rgba fur = PetColour(room, pet);
    const float lift = frame == 'b' ? 12.0f : 0.0f;
    r.FillEllipse(128, 170 - lift, 90, 55, fur.Darker(0.6f));
    r.FillEllipse(128, 170 - lift, 84, 49, fur);
    r.FillCircle(70, 100 - lift, 48, fur.Darker(0.6f));
    r.FillCircle(70, 100 - lift, 42, fur);
    r.FillCircle(56, 92 - lift, 6, kInk);
    r.FillCircle(86, 92 - lift, 6, kInk);
    r.FillEllipse(128, 238, 80, 10, Rgba{0, 0, 0, 60});
    r.Text(std::to_string(pet) + frame, 190, 60, 6, kInk);
    return r;
}

Raster UnknownPet() {
    Raster r(128, 128);
    r.FillCircle(64, 64, 60, Rgba{90, 90, 100, 255});
    r.FillCircle(64, 64, 54, Rgba{140, 140, 150, 255});
    r.Text("?", 64, 64, 12, kWhite);
    return r;
}

Raster Icon(const std::string& name) {
    Raster r(96, 96);
    if (name == "coin") {
        r.FillCircle(48, 48, 44, Rgba{200, 140, 20, 255});
        r.FillCircle(48, 48, 36, Rgba{250, 200, 50, 255});
        r.Text("C", 48, 48, 8, Rgba{200, 140, 20, 255});
    } else if (name == "gem") {
        r.FillTriangle(8, 36, 88, 36, 48, 90, Rgba{40, 170, 220, 255});
        r.FillTriangle(24, 10, 72, 10, 88, 36, Rgba{90, 210, 250, 255});
        r.FillTriangle(24, 10, 8, 36, 88, 36, Rgba{90, 210, 250, 255});
    } else if (name == "bell") {
        r.FillEllipse(48, 44, 30, 34, Rgba{240, 190, 40, 255});
        r.FillRect(12, 66, 72, 12, Rgba{240, 190, 40, 255});
        r.FillCircle(48, 84, 8, Rgba{150, 100, 20, 255});
    } else if (name == "portal") {
        r.FillEllipse(48, 48, 40, 46, Rgba{120, 50, 200, 255});
        r.FillEllipse(48, 48, 28, 34, Rgba{190, 120, 255, 255});
        r.FillEllipse(48, 48, 14, 18, Rgba{250, 230, 255, 255});
    } else if (name == "heart") {
        const Rgba red{230, 50, 80, 255};
        r.FillCircle(30, 36, 22, red);
        r.FillCircle(66, 36, 22, red);
        r.FillTriangle(9, 44, 87, 44, 48, 88, red);
    } else {
        r.FillCircle(48, 48, 44, Rgba{160, 160, 160, 255});
        r.Text(name.substr(0, 2), 48, 48, 6, kWhite);
    }
    return r;
}

Raster ButtonPicture(Rgba colour) {
    Raster r(240, 90);
    r.FillRoundedRect(0, 6, 240, 84, 28, colour.Darker(0.6f));
    r.FillRoundedRect(0, 0, 240, 80, 28, colour);
    r.FillRoundedRect(12, 8, 216, 20, 10, Rgba{255, 255, 255, 70});
    return r;
}

Raster Panel(Rgba colour) {
    Raster r(300, 300);
    r.FillRoundedRect(0, 0, 300, 300, 36, colour.Darker(0.7f));
    r.FillRoundedRect(8, 8, 284, 284, 30, colour);
    return r;
}

Raster Badge(Rgba colour, const std::string& mark) {
    Raster r(64, 64);
    r.FillCircle(32, 32, 30, kWhite);
    r.FillCircle(32, 32, 25, colour);
    r.Text(mark, 32, 32, 6, kWhite);
    return r;
}

Raster TextSprite(int index) {
    Raster r(64, 64);
    r.FillRoundedRect(2, 2, 60, 60, 14, Rgba::FromHue(index * kGolden, 0.6f, 0.9f));
    r.Text(std::to_string(index), 32, 32, 5, kInk);
    return r;
}

}  // namespace art
