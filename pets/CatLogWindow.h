#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"

class CatLogPage;

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

// The pet album: the room's fifteen pets on two pages of nine, how many of them are owned, and
// dots under the grid that follow the page shown. The grid steps aside while a profile is open
// over the album.
class CatLogWindow : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    void Update() override;

    // Moves every page by `PagesToMove`, wrapping, and redraws it.
    void ChangePage(int PagesToMove);
    void CleanPageCounters();
    void UpdatePageCounter(int page);

    engine::Ref<engine::Label> CatCountLabel;
    std::vector<engine::Ref<CatLogPage>> pages;
    std::vector<engine::Ref<engine::SceneObject>> PageCircles;
    engine::Ref<engine::SceneObject> PageIndexToken;
    engine::Ref<engine::SceneObject> catInfo;
    engine::Ref<engine::SceneObject> catlogGrid;

private:
    engine::Connection pageListener;
};
