#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Math.h"

namespace engine {

// A piece of a label's text after its tags: plain text in one colour, an inline sprite, or a line
// break.
struct TextRun {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::string text;
    int sprite = -1;
    std::optional<Color> color;  // none: the label's colour
};

// Reads <color=#RRGGBB[AA]> / <color=name> ... </color>, <sprite=N> (also <sprite index=N>),
// <b>, <i>, <noparse> ... </noparse>; any other tag is shown as it stands, and a '<' with another
// '<' before its '>' is a plain character. With `rich` off (what a player typed) every tag is shown
// as it stands.
std::vector<TextRun> ParseRichText(std::string_view text, bool rich);

// What a rich label shows exactly as `text` stands (a name the player typed, set among tags of the
// game's own): the text itself when it holds no '<', else the text inside <noparse>.
std::string PlainText(std::string_view text);

}  // namespace engine
