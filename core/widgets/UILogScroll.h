#pragma once

#include <memory>
#include <vector>

#include "core/widgets/UILogNode.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"

// A list of log lines that grows as far as it is asked for, never shrinking.
class UILogScroll : public engine::Component {
public:
    std::shared_ptr<engine::ObjectTemplate> LogNodeTemplate;
    std::vector<engine::Ref<UILogNode>> LogNodes;
    engine::Ref<engine::SceneObject> Content;  // parent of the lines
    engine::Event<int> ScrollNodeSelected;      // the tapped line's place

    // The line at `Index`, made with all those before it as needed; none for a negative index or
    // when lines cannot be made.
    UILogNode* GetNode(int Index);
    int GetNodeCount() const;
    void CreateUntilIndex(int Index);
    UILogNode* CreateNewNode();
    void ScrollNodeCallback(UILogNode& caller);

    void Fields(engine::FieldBinder& f) override;

private:
    bool warned = false;
};
