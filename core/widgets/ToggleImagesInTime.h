#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

// Flips an interface image through its pictures for as long as it is shown; shown again, it goes
// on from the picture it stopped at.
class ToggleImagesInTime : public engine::Component {
public:
    engine::Ref<engine::Image> img;  // the one on this object when unset
    std::vector<std::shared_ptr<engine::Sprite>> images;
    int startItt = 0;
    float timeBetweenChanges = 0.5f;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;

private:
    engine::Sequence Flip();
    bool warned = false;
};
