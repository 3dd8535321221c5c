/*
 * Chooses a picture for a room item and draws it in colours worked out from its numbers. KindOf
 * matches the description against the words in kKinds and falls back to a pick by number; RoomItem
 * takes the painter from its answer and RoomItemKind the name. One fixed spot gets the safe
 * instead, without asking KindOf. The painters share one signature and draw back to front on a 128
 * x 128 Sketch, mostly a shape in the line colour and then a smaller one inside it.
 */
#include "tools/art/ItemArt.h"

#include <algorithm>
#include <cmath>

#include "tools/art/Sketch.h"

namespace art {

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
// Steps of this share of the hue circle keep successive items apart: items 0, 1 and 2 land at 0,
// 0.618 and, once round the circle, 0.236.
constexpr float kGolden = 0.6180339f;
constexpr float kPi = 3.14159265f;

// RoomItem fills these by position, so the order of the members matters. line is a darker form of
// main's hue, light a paler one, and second lies almost opposite on the hue circle.
struct Colours {
    Rgba main, line, second, light;
};

void Vase(Sketch& s, const Colours& c) {
    s.Ellipse(64, 82, 34, 34, c.line), s.Ellipse(64, 82, 30, 30, c.main);
    // The neck follows the body and its fill runs down to y 62, past the body's top at 48, so the
    // body's outline does not cut across the join.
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
        // The ribs fan out from (64, 104) between 0.1 and 0.9 of a half turn, and each ends at the
        // angle where the next begins, leaving no gap. The product runs left to right in float; i
        // / kRibs taken first would be a whole-number 0.
        const float a0 = kPi * (0.1f + 0.8f * i / kRibs), a1 = kPi * (0.1f + 0.8f * (i + 1) / kRibs);
        const Rgba rib = i % 2 ? c.main : c.light;
        s.Triangle(64, 104, 64 - 54 * std::cos(a0), 104 - 70 * std::sin(a0), 64 - 54 * std::cos(a1), 104 - 70 * std::sin(a1), rib);
    }
    s.Ellipse(64, 104, 14, 8, c.line);
}

void Plant(Sketch& s, const Colours& c) {
    const Rgba leaf{110, 180, 100, 255};
    // a sets both place and shade: -0.9 puts a leaf near x 42 at factor 0.855, and 0.75 puts one
    // near x 83 at about 0.94.
    for (float a : {-0.9f, -0.35f, 0.2f, 0.75f}) s.Ellipse(64 + 28 * std::sin(a), 48 - 18 * std::cos(a), 12, 24, leaf.Darker(0.9f + a * 0.05f));
    s.Quad(34, 70, 94, 70, 84, 116, 44, 116, c.line), s.Quad(38, 73, 90, 73, 81, 112, 47, 112, c.main);
    s.Rect(32, 68, 64, 10, c.second);
}

void Frame(Sketch& s, const Colours& c) {
    s.Rect(16, 20, 96, 88, c.line), s.Rect(22, 26, 84, 76, c.main);
    s.Rect(32, 36, 64, 56, Rgba{190, 225, 250, 255});
    // Both hills stand on y 92, the lower edge of the sky, and stay between its sides at x 32 and
    // 96, so nothing spills onto the frame.
    s.Triangle(32, 92, 56, 56, 80, 92, Rgba{120, 170, 110, 255});
    s.Triangle(56, 92, 76, 66, 96, 92, Rgba{100, 150, 95, 255});
    s.Circle(82, 48, 7, Rgba{255, 220, 110, 255});
}

void Books(Sketch& s, const Colours& c) {
    const Rgba covers[3] = {c.main, c.second, c.light};
    for (int i = 0; i < 3; ++i) {
        // The stack grows upwards from y 88. Books 24 high at a step of 26 leave 2 pixels between
        // them, and the middle one is pushed 10 to the right.
        const float y = 88 - i * 26, x = 20 + (i % 2) * 10;
        s.RoundedRect(x, y, 88, 24, 5, c.line);
        s.RoundedRect(x + 3, y + 3, 82, 18, 4, covers[i]);
        s.Rect(x + 70, y + 4, 10, 16, kWhite.WithAlpha(160));
    }
}

void Ball(Sketch& s, const Colours& c) {
    s.Circle(64, 66, 46, c.line), s.Circle(64, 66, 42, c.main);
    // The band is as wide as the inner circle, 22 to 106, so its corners fall on the outline and
    // not outside the ball.
    s.Rect(22, 58, 84, 16, c.second);
    s.Ellipse(48, 44, 12, 7, kWhite.WithAlpha(120));
}

void Chest(Sketch& s, const Colours& c) {
    s.RoundedRect(14, 30, 100, 44, 18, c.line), s.RoundedRect(18, 34, 92, 40, 15, c.main);
    // The box comes after the lid and hides its bottom edge; the lock is then laid across the seam
    // at y 64.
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
            // y grows downwards, so -kPi / 2 is the top point. The points stand 72 degrees apart,
            // with the inner corners 36 degrees to each side at 0.45 of the radius.
            const float a = -kPi / 2 + i * 2 * kPi / 5, left = a - kPi / 5, right = a + kPi / 5;
            const float inner = radius * 0.45f;
            s.Triangle(64 + radius * std::cos(a), 68 + radius * std::sin(a), 64 + inner * std::cos(left),
                       68 + inner * std::sin(left), 64 + inner * std::cos(right), 68 + inner * std::sin(right), colour);
        }
        // At 0.47 the disc reaches just past the inner corners and fills the middle, which the
        // five triangles leave open.
        s.Circle(64, 68, radius * 0.47f, colour);
    };
    star(54, c.line);
    star(48, c.main);
}

void Teacup(Sketch& s, const Colours& c) {
    s.Ellipse(64, 106, 48, 10, c.line), s.Ellipse(64, 104, 44, 8, c.second);
    // The handle is a half circle open to the left, made of 8 short lines. It goes down before the
    // cup so that its ends lie behind it.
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
    // The body keeps these colours for any item; only the dial takes c.main.
    const Rgba steel{120, 125, 140, 255}, face{175, 180, 195, 255}, ink{55, 55, 70, 255};
    s.RoundedRect(18, 22, 92, 92, 10, ink), s.RoundedRect(22, 26, 84, 84, 8, steel);
    s.RoundedRect(30, 34, 68, 68, 6, face);
    s.Circle(58, 68, 17, ink), s.Circle(58, 68, 14, c.main), s.Circle(58, 68, 4, ink);
    s.Line(58, 56, 58, 62, 3, ink);
    s.RoundedRect(84, 56, 7, 26, 3, ink);
    for (float x : {30.0f, 90.0f}) s.Rect(x, 110, 8, 8, ink);
}

void Door(Sketch& s, const Colours& c) {
    s.RoundedRect(28, 8, 72, 110, 30, c.line), s.RoundedRect(33, 13, 62, 102, 26, c.main);
    s.RoundedRect(42, 24, 44, 36, 18, c.light), s.Rect(42, 68, 44, 38, c.main.Darker(0.9f));
    s.Circle(82, 72, 5, c.second);
}

void Rug(Sketch& s, const Colours& c) {
    s.Quad(24, 62, 104, 62, 122, 108, 6, 108, c.line), s.Quad(28, 65, 100, 65, 116, 104, 12, 104, c.main);
    s.Quad(44, 74, 84, 74, 92, 96, 36, 96, c.second);
    // The tassels run from x 12 to 116 in steps of 13, nine in all. Whole numbers are exact in
    // float, so the last one is not lost to rounding.
    for (float x = 12; x <= 116; x += 13) s.Rect(x, 108, 4, 8, c.line);
}

void Clock(Sketch& s, const Colours& c) {
    s.Circle(64, 62, 48, c.line), s.Circle(64, 62, 42, kWhite);
    for (int i = 0; i < 12; ++i) {
        const float a = i * kPi / 6;
        s.Circle(64 + 34 * std::cos(a), 62 + 34 * std::sin(a), 3, c.line);
    }
    // One hand reaches 28 up and the other 20 to the right, which shows three o'clock; the hub
    // comes last to cover where they meet.
    s.Line(64, 62, 64, 34, 5, c.line), s.Line(64, 62, 84, 62, 5, c.line);
    s.Circle(64, 62, 5, c.second);
}

void Fish(Sketch& s, const Colours& c) {
    // The tail goes first, so the body covers its tip.
    s.Triangle(90, 62, 122, 36, 122, 88, c.line);
    s.Ellipse(62, 62, 48, 30, c.line), s.Ellipse(62, 62, 44, 26, c.main);
    s.Triangle(54, 38, 78, 38, 66, 22, c.second);
    s.Circle(36, 56, 7, kWhite), s.Circle(34, 56, 4, c.line);
}

void Boat(Sketch& s, const Colours& c) {
    s.Rect(62, 14, 5, 66, c.line);
    s.Triangle(68, 16, 68, 72, 108, 72, c.light), s.Triangle(60, 26, 60, 72, 28, 72, c.second);
    s.Quad(10, 80, 118, 80, 98, 110, 30, 110, c.line), s.Quad(16, 83, 112, 83, 94, 106, 34, 106, c.main);
}

void Bell(Sketch& s, const Colours& c) {
    s.Circle(64, 18, 8, c.line);
    s.Quad(44, 28, 84, 28, 104, 96, 24, 96, c.line), s.Quad(47, 31, 81, 31, 100, 92, 28, 92, c.main);
    // The dome's fill hides the flat top outline of the body below it and makes the two one shape.
    s.Ellipse(64, 30, 20, 10, c.line), s.Ellipse(64, 30, 16, 7, c.main);
    s.Rect(18, 92, 92, 10, c.line), s.Circle(64, 108, 9, c.second);
}

void Crystal(Sketch& s, const Colours& c) {
    // A shard is a kite, widest at `half` below its top. Calling it again with a lower top and a
    // smaller half leaves the first one showing as an outline.
    auto shard = [&](float x, float top, float half, float bottom, Rgba colour) {
        s.Quad(x, top, x + half, top + half, x, bottom, x - half, top + half, colour);
    };
    shard(40, 46, 16, 112, c.line), shard(40, 50, 13, 108, c.second);
    shard(88, 40, 16, 112, c.line), shard(88, 44, 13, 108, c.second);
    // The middle shard is last because it overlaps both side ones.
    shard(64, 10, 22, 114, c.line), shard(64, 15, 18, 110, c.main);
    s.Triangle(64, 15, 64, 60, 50, 33, c.light);
}

void Chair(Sketch& s, const Colours& c) {
    s.RoundedRect(30, 10, 68, 60, 14, c.line), s.RoundedRect(35, 15, 58, 52, 11, c.main);
    s.RoundedRect(22, 64, 84, 20, 8, c.line), s.RoundedRect(26, 67, 76, 14, 6, c.second);
    for (float x : {28.0f, 92.0f}) s.Rect(x, 84, 8, 30, c.line);
}

using Painter = void (*)(Sketch&, const Colours&);

// A kind of thing: its name, the words that name it in a description (each the beginning of a
// word), and its painter.
struct Kind {
    std::string_view name;
    // Lower case with single spaces: FirstWordStart folds only the text, and a doubled space would
    // make an empty word, which matches at the start of any text.
    std::string_view words;
    Painter paint;
};

// The first twelve go round by number for the items whose description names none of the kinds.
// The word earliest in the text wins, the longer one where two begin there ("doormat" over "door").
constexpr Kind kKinds[] = {
    {"vase", "vase jar bottle bowl urn", Vase},
    {"cushion", "cushion pillow beanbag blanket hammock", Cushion},
    {"lamp", "lamp lantern chandelier", Lamp},
    {"shell", "shell clam pearl oyster", Shell},
    {"plant", "plant cactus coral seaweed lily lilies flower tree fern moss mushroom", Plant},
    {"frame", "painting picture portrait mirror map poster", Frame},
    {"books", "book notebook", Books},
    {"ball", "ball bubble globe planet orb", Ball},
    {"chest", "chest treasure box crate trunk", Chest},
    {"candle", "candle", Candle},
    {"star", "star", Star},
    {"teacup", "teacup teapot cup cocoa mug tea", Teacup},
    {"boat", "boat ship anchor raft lighthouse", Boat},
    {"door", "door gate tunnel", Door},
    {"rug", "rug carpet doormat mat", Rug},
    {"clock", "clock sundial hourglass compass", Clock},
    {"fish", "fish goldfish shark octopus jellyfish crab turtle duck", Fish},
    {"bell", "bell chime", Bell},
    {"crystal", "crystal quartz geode gem ruby emerald sapphire opal jade diamond amethyst meteorite", Crystal},
    {"chair", "chair armchair sofa stool bench", Chair},
};
// Must not exceed the size of kKinds. Reordering the entries it covers changes the picture of
// items without a matching description.
constexpr int kRoundKinds = 12;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Where the text first has a word beginning with `word`, ignoring case; npos when nowhere.
std::size_t FirstWordStart(std::string_view text, std::string_view word) {
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        if (at > 0 && IsLetter(text[at - 1])) continue;
        std::size_t i = 0;
        while (i < word.size() && (text[at + i] | 0x20) == word[i]) ++i;
        if (i == word.size()) return at;
    }
    return std::string_view::npos;
}

const Kind& KindOf(int room, int item, std::string_view description) {
    const Kind* named = nullptr;
    std::size_t earliest = std::string_view::npos, longest = 0;
    for (const Kind& kind : kKinds) {
        for (std::size_t from = 0; from < kind.words.size();) {
            const std::size_t end = std::min(kind.words.find(' ', from), kind.words.size());
            const std::string_view word = kind.words.substr(from, end - from);
            const std::size_t at = FirstWordStart(description, word);
            // npos is the largest value, so a missing word never beats a found one, and the second
            // test keeps two misses from counting as a tie. For "Doormat", "door" wins at 0 with
            // length 4, then "doormat" at 0 with length 7 replaces it.
            if (at < earliest || (at == earliest && at != std::string_view::npos && word.size() > longest)) {
                earliest = at, longest = word.size(), named = &kind;
            }
            from = end + 1;
        }
    }
    // Room 1, item 0 gives 5, the frame, so rooms start at different kinds. The sum must not be
    // negative, since % would keep the sign and index before the table.
    return named ? *named : kKinds[(item + room * 5) % kRoundKinds];
}

}  // namespace

// The name points at a string literal in kKinds, so it stays valid for the whole run.
std::string_view RoomItemKind(int room, int item, std::string_view description) {
    return KindOf(room, item, description).name;
}

Raster RoomItem(int room, int item, std::string_view description) {
    const float hue = room * 0.25f + item * kGolden;
    const Colours c{Rgba::FromHue(hue, 0.5f, 0.92f), Rgba::FromHue(hue, 0.6f, 0.55f),
                    Rgba::FromHue(hue + 0.45f, 0.5f, 0.9f), Rgba::FromHue(hue, 0.25f, 0.98f)};
    Sketch s(128, 128);
    // The ground shadow goes first so that the item stands over it.
    s.Ellipse(64, 118, 44, 7, Rgba{0, 0, 0, 50});
    constexpr int kSafeRoom = 0, kSafeItem = 22;
    // The spot is tested before the description is read, so no text there changes the picture.
    const Painter paint = room == kSafeRoom && item == kSafeItem ? Safe : KindOf(room, item, description).paint;
    paint(s, c);
    return s.Finish();
}

}  // namespace art
