#pragma once

#include "engine/scene/Component.h"

// Keeps a drawing order by the height of a point FakeOffset above the object, every frame or, when
// static, once: whatever stands lower in the room is drawn in front.
class HeightSorter : public engine::Component {
public:
    float FakeOffset = 0;
    bool isStatic = false;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
    void Update() override { Sort(); }

protected:
    // Finds what it orders before the first frame; false when it has nothing to order.
    virtual bool FindTarget() = 0;
    virtual void SetOrder(int order) = 0;

private:
    void Sort();
};
