#pragma once

#include <span>
#include <string>

#include "core/widgets/IChatHost.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

// The moment of the trip at which a tutorial message shows.
enum class onShowText { catSent = 0, catBack = 1, objectplaced = 2, onCall = 3 };
inline std::span<const engine::EnumName> EnumNames(onShowText) {
    static constexpr engine::EnumName names[] = {{"catSent", 0}, {"catBack", 1}, {"objectplaced", 2}, {"onCall", 3}};
    return names;
}

// One message of the trip-count tutorial, written in the scene: at trip count `step` and moment
// `when`, either the window `windowToShow` opens or the main bubble types the interface text
// `rowID` and points with `arrow`.
struct TravelMessage {
    int step = 0;
    // The name of an interface text row.
    std::string rowID;
    engine::Ref<engine::SceneObject> windowToShow;
    onShowText when = onShowText::catSent;
    // A tap may put the bubble away once its text is out.
    bool canDismiss = false;
    // The player's tap after the text goes on to the follow-up message.
    bool callMessageAfter = false;
    showArrow arrow = showArrow::none;

    void Fields(engine::FieldBinder& f) {
        f("step", step);
        f("rowID", rowID);
        f("windowToShow", windowToShow);
        f("when", when);
        f("canDismiss", canDismiss);
        f("callMessageAfter", callMessageAfter);
        f("arrow", arrow);
    }
};
