/*
 * Builds list lines on demand from a template. GetNode has CreateUntilIndex repeat CreateNewNode
 * until the index exists or a line cannot be made. Each new node is listened to, so its tap
 * reaches ScrollNodeCallback and leaves as ScrollNodeSelected with the line's number.
 */
#include "core/widgets/UILogScroll.h"

#include <utility>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

void UILogScroll::Fields(engine::FieldBinder& f) {
    f("LogNodeTemplate", LogNodeTemplate);
    f("Content", Content);
}

UILogNode* UILogScroll::GetNode(int Index) {
    if (Index < 0) return nullptr;
    CreateUntilIndex(Index);
    // Tested again, because creation may have stopped early.
    return Index < GetNodeCount() ? LogNodes[static_cast<std::size_t>(Index)].Get() : nullptr;
}

int UILogScroll::GetNodeCount() const { return static_cast<int>(LogNodes.size()); }

void UILogScroll::CreateUntilIndex(int Index) {
    while (Index >= GetNodeCount()) {
        // Without this exit a failing template would loop forever, as the count never grows.
        if (!CreateNewNode()) return;
    }
}

UILogNode* UILogScroll::CreateNewNode() {
    engine::SceneObject* made = LogNodeTemplate && Content ? engine::Instantiate(LogNodeTemplate, Content.Get()) : nullptr;
    UILogNode* node = made ? made->GetComponent<UILogNode>() : nullptr;
    if (!node) {
        // A copy without a UILogNode is of no use and would otherwise stay under Content.
        if (made) engine::Destroy(made);
        if (std::exchange(warned, true)) return nullptr;
        engine::Log::Warning("UILogScroll on " + object().name() + ": cannot make a line (" +
                             (!LogNodeTemplate ? "no template" : !Content ? "no Content" : "no UILogNode in it") + ")");
        return nullptr;
    }
    // Read before push_back, so the first node gets 0 and ChildId matches the index in LogNodes.
    node->ChildId = GetNodeCount();
    LogNodes.push_back(engine::RefTo(node));
    made->transform().SetLocalScale({1, 1});
    Listen(node->tap, [this](UILogNode& caller) { ScrollNodeCallback(caller); });
    return node;
}

void UILogScroll::ScrollNodeCallback(UILogNode& caller) { ScrollNodeSelected(caller.ChildId); }
