#pragma once

#include <memory>

#include "engine/assets/FieldBinder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
inline std::span<const EnumName> EnumNames(ImageType) {
    static constexpr EnumName names[] = {{"Simple", 0}, {"Filled", 1}};
    return names;
}
enum class FillMethod { Horizontal, Vertical, Radial360 };
inline std::span<const EnumName> EnumNames(FillMethod) {
    static constexpr EnumName names[] = {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}};
    return names;
}

// A sprite in the element's rectangle (white without one). Filled images show a part of it:
// horizontal and vertical fills from an origin (0 left or bottom, 1 right or top); radial fills
// sweep from the bottom (origin 0), right (1), top (2) or left (3).
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void DrawGraphic(const DrawContext& context, float alpha) override;
    void Fields(FieldBinder& fields) override;

private:
    void DrawRadial(const DrawContext& context, const Rect& area, Color color) const;
};

}  // namespace engine
