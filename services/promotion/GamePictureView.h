#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/promotion/OrvoGame.h"

namespace engine {
class Image;
}

// A picture of a game of the list in an image element (its own object's unless set). A picture
// that does not arrive leaves the element as it was.
class GamePictureView : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

    const OrvoGamePtr& game() const { return shown; }
    void SetGame(OrvoGamePtr value);
    void SetImage(engine::Ref<engine::Image> value);
    const engine::Ref<engine::Image>& image() const { return target; }
    void Refresh();

protected:
    // Which address of the game this view shows.
    explicit GamePictureView(std::string OrvoGame::*address) : address(address) {}

private:
    std::string OrvoGame::*address;
    engine::Ref<engine::Image> target;
    OrvoGamePtr shown;
};
