#include "tools/art/ItemArt.h"

#include <cmath>

#include "tools/art/Sketch.h"

namespace art {

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr float kGolden = 0.6180339f;
constexpr float kPi = 3.14159265f;

struct Colours {
    Rgba main, line, second, light;
};

void Vase(Sketch& s, const Colours& c) {
    s.Ellipse(64, 82, 34, 34, c.line), s.Ellipse(64, 82, 30, 30, c.main);
    s.Rect(50, 30, 28, 30, c.line), s.Rect(53, 30, 22, 32, c.main);
    s.Ellipse(64, 30, 20, 7, c.line), s.Ellipse(64, 30, 16, 4, c.second);
    s.Rect(38, 80, 52, 8, c.second);
}

void Cushion(Sketch& s, const Colours& c) {
    s.RoundedRect(12, 34, 104, 70, 30, c.line), s.RoundedRect(16, 38, 96, 62, 27, c.main);
    s.Circle(64, 69, 7, c.second);
    for (float x : {20.0f, 108.0f}) s.Circle(x, 38, 7, c.second), s.Circle(x, 100, 7, c.second);
}

void Lamp(Sketch& s, const Colours& c) {
    s.Quad(38, 14, 90, 14, 106, 62, 22, 62, c.line), s.Quad(41, 18, 87, 18, 101, 58, 27, 58, c.main);
    s.Rect(60, 62, 8, 44, c.line);
    s.Ellipse(64, 110, 30, 8, c.line), s.Ellipse(64, 108, 26, 6, c.second);
}

void Shell(Sketch& s, const Colours& c) {
    constexpr int kRibs = 7;
    for (int i = 0; i < kRibs; ++i) {
        const float a0 = kPi * (0.1f + 0.8f * i / kRibs), a1 = kPi * (0.1f + 0.8f * (i + 1) / kRibs);
        const Rgba rib = i % 2 ? c.main : c.light;
        s.Triangle(64, 104, 64 - 54 * std::cos(a0), 104 - 70 * std::sin(a0), 64 - 54 * std::cos(a1), 104 - 70 * std::sin(a1), rib);
    }
    s.Ellipse(64, 104, 14, 8, c.line);
}

void Plant(Sketch& s, const Colours& c) {
    const Rgba leaf{110, 180, 100, 255};
    for (float a : {-0.9f, -0.35f, 0.2f, 0.75f}) s.Ellipse(64 + 28 * std::sin(a), 48 - 18 * std::cos(a), 12, 24, leaf.Darker(0.9f + a * 0.05f));
    s.Quad(34, 70, 94, 70, 84, 116, 44, 116, c.line), s.Quad(38, 73, 90, 73, 81, 112, 47, 112, c.main);
    s.Rect(32, 68, 64, 10, c.second);
}

void Frame(Sketch& s, const Colours& c) {
    s.Rect(16, 20, 96, 88, c.line), s.Rect(22, 26, 84, 76, c.main);
    s.Rect(32, 36, 64, 56, Rgba{190, 225, 250, 255});
    s.Triangle(32, 92, 56, 56, 80, 92, Rgba{120, 170, 110, 255});
    s.Triangle(56, 92, 76, 66, 96, 92, Rgba{100, 150, 95, 255});
    s.Circle(82, 48, 7, Rgba{255, 220, 110, 255});
}

void Books(Sketch& s, const Colours& c) {
    const Rgba covers[3] = {c.main, c.second, c.light};
    for (int i = 0; i < 3; ++i) {
        const float y = 88 - i * 26, x = 20 + (i % 2) * 10;
        s.RoundedRect(x, y, 88, 24, 5, c.line);
        s.RoundedRect(x + 3, y + 3, 82, 18, 4, covers[i]);
        s.Rect(x + 70, y + 4, 10, 16, kWhite.WithAlpha(160));
    }
}

void Ball(Sketch& s, const Colours& c) {
    s.Circle(64, 66, 46, c.line), s.Circle(64, 66, 42, c.main);
    s.Rect(22, 58, 84, 16, c.second);
    s.Ellipse(48, 44, 12, 7, kWhite.WithAlpha(120));
}

void Chest(Sketch& s, const Colours& c) {
    s.RoundedRect(14, 30, 100, 44, 18, c.line), s.RoundedRect(18, 34, 92, 40, 15, c.main);
    s.Rect(14, 64, 100, 50, c.line), s.Rect(18, 68, 92, 42, c.main.Darker(0.9f));
    s.Rect(56, 58, 16, 22, c.second);
    for (float x : {30.0f, 92.0f}) s.Rect(x, 34, 6, 76, c.second);
}

void Candle(Sketch& s, const Colours& c) {
    s.Ellipse(64, 22, 9, 16, Rgba{255, 190, 70, 255}), s.Ellipse(64, 26, 4, 8, Rgba{255, 245, 190, 255});
    s.Rect(48, 44, 32, 62, c.line), s.Rect(52, 44, 24, 60, c.main);
    s.Ellipse(64, 110, 36, 8, c.line), s.Ellipse(64, 108, 32, 6, c.second);
}

void Star(Sketch& s, const Colours& c) {
    auto star = [&](float radius, Rgba colour) {
        for (int i = 0; i < 5; ++i) {
            const float a = -kPi / 2 + i * 2 * kPi / 5, left = a - kPi / 5, right = a + kPi / 5;
            const float inner = radius * 0.45f;
            s.Triangle(64 + radius * std::cos(a), 68 + radius * std::sin(a), 64 + inner * std::cos(left),
                       68 + inner * std::sin(left), 64 + inner * std::cos(right), 68 + inner * std::sin(right), colour);
        }
        s.Circle(64, 68, radius * 0.47f, colour);
    };
    star(54, c.line);
    star(48, c.main);
}

void Teacup(Sketch& s, const Colours& c) {
    s.Ellipse(64, 106, 48, 10, c.line), s.Ellipse(64, 104, 44, 8, c.second);
    for (int i = 0; i < 8; ++i) {
        const float a0 = -kPi / 2 + kPi * i / 8, a1 = -kPi / 2 + kPi * (i + 1) / 8;
        s.Line(90 + 14 * std::cos(a0), 66 + 14 * std::sin(a0), 90 + 14 * std::cos(a1), 66 + 14 * std::sin(a1), 7, c.line);
    }
    s.Ellipse(60, 56, 38, 10, c.line);
    s.Quad(22, 56, 98, 56, 86, 100, 34, 100, c.line), s.Quad(26, 58, 94, 58, 83, 96, 37, 96, c.main);
    s.Ellipse(60, 56, 34, 7, c.light);
}

// A steel safe with its dial and handle; the first room keeps one at its spot 22.
void Safe(Sketch& s, const Colours& c) {
    const Rgba steel{120, 125, 140, 255}, face{175, 180, 195, 255}, ink{55, 55, 70, 255};
    s.RoundedRect(18, 22, 92, 92, 10, ink), s.RoundedRect(22, 26, 84, 84, 8, steel);
    s.RoundedRect(30, 34, 68, 68, 6, face);
    s.Circle(58, 68, 17, ink), s.Circle(58, 68, 14, c.main), s.Circle(58, 68, 4, ink);
    s.Line(58, 56, 58, 62, 3, ink);
    s.RoundedRect(84, 56, 7, 26, 3, ink);
    for (float x : {30.0f, 90.0f}) s.Rect(x, 110, 8, 8, ink);
}

using Painter = void (*)(Sketch&, const Colours&);
constexpr Painter kThings[] = {Vase, Cushion, Lamp, Shell, Plant, Frame, Books, Ball, Chest, Candle, Star, Teacup};

}  // namespace

Raster RoomItem(int room, int item) {
    const float hue = room * 0.25f + item * kGolden;
    const Colours c{Rgba::FromHue(hue, 0.5f, 0.92f), Rgba::FromHue(hue, 0.6f, 0.55f),
                    Rgba::FromHue(hue + 0.45f, 0.5f, 0.9f), Rgba::FromHue(hue, 0.25f, 0.98f)};
    Sketch s(128, 128);
    s.Ellipse(64, 118, 44, 7, Rgba{0, 0, 0, 50});
    constexpr int kKinds = sizeof kThings / sizeof kThings[0];
    constexpr int kSafeRoom = 0, kSafeItem = 22;
    const Painter paint = room == kSafeRoom && item == kSafeItem ? Safe : kThings[(item + room * 5) % kKinds];
    paint(s, c);
    return s.Finish();
}

}  // namespace art
