#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Math.h"

class ItemLogPage;
class ItemSlot;
class UIDragger;

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

// The item album: one room's items nine to a page, owned ones first, with the selected item's
// large picture and description and the count of items found.
class ItemLogWindow : public engine::Component {
public:
    static inline engine::Ref<ItemLogWindow> instance;
    static inline engine::Ref<ItemSlot> SelectedSlot;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    void OnDisable() override;

    void NewRoomSelected(int id);
    // The page arrows.
    void ChangePage(int PagesToMove);
    void CleanPageCounters();
    void UpdatePageCounter(int Page);
    void ItemSlotSelected(ItemSlot& slot);

    engine::Color SelectedColor{0.55f, 0.85f, 0.45f, 1};
    engine::Color UnSelectedColor{1, 1, 1, 1};
    engine::Color DisabledColor{0.6f, 0.6f, 0.6f, 1};
    std::vector<engine::Ref<ItemLogPage>> pages;
    engine::Ref<UIDragger> dragger;
    std::vector<engine::Ref<engine::SceneObject>> PageCircles;
    engine::Ref<engine::SceneObject> PageIndexToken;
    engine::Ref<engine::Image> SelectedItemImage;
    engine::Ref<engine::Label> DescriptionLabel, ItemCountLabel;
    engine::Ref<ItemSlot> deselectingSlot;
};
