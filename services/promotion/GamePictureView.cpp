/*
 * Fetches a game's picture and puts it into an image, again whenever the game or the image is set;
 * without a game nothing happens.
 */
#include "services/promotion/GamePictureView.h"

#include <utility>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "services/promotion/WebPicture.h"

void GamePictureView::Fields(engine::FieldBinder& f) { f("image", target); }

void GamePictureView::Awake() { Refresh(); }

void GamePictureView::SetGame(OrvoGamePtr value) {
    shown = std::move(value);
    Refresh();
}

void GamePictureView::SetImage(engine::Ref<engine::Image> value) {
    target = std::move(value);
    Refresh();
}

void GamePictureView::Refresh() {
    if (!shown) return;
    // With no image assigned, one on the same object is used.
    if (!target) target = engine::RefTo(object().GetComponent<engine::Image>());
    // Straight into the element: putting the picture in place must not fetch it again.
    WebPicture::Fetch((*shown).*address, weak_from_this(), [this](std::shared_ptr<engine::Sprite> sprite, const auto&) {
        // The target is tested again here, as it may be gone by the time the picture comes.
        if (target) target->sprite = std::move(sprite);
    });
}
