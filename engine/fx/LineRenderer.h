#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/util/Math.h"

namespace engine {

// A line through points, as wide and coloured as set at its two ends, drawn as one strip of
// quads. The points are world positions, or positions relative to the object when
// useWorldSpace is off; game code moves them as often as it likes (every fixed step).
class LineRenderer : public Drawable {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    bool useWorldSpace = true;

    void SetPositionCount(int count);
    int positionCount() const { return static_cast<int>(points.size()); }
    // An index outside the line is an error line and changes nothing.
    void SetPosition(int index, Vec2 position);
    Vec2 GetPosition(int index) const;

    void Fields(FieldBinder& fields) override;
    void Draw(const DrawContext& context) override;

private:
    std::vector<Vec2> points;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
