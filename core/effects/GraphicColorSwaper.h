#pragma once

#include <string>

#include "core/effects/ColorSwaper.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

// A swaper that paints one graphic: the one named in the scene data, else the one on its own
// object. Without either it warns once and paints nothing.
template <class GraphicType>
class GraphicColorSwaper : public ColorSwaper {
public:
    void SetColor(engine::Color iColor) override {
        GraphicType* target = Target();
        if (target) {
            target->color = iColor;
        } else if (!warned) {
            warned = true;
            engine::Log::Warning(std::string(kindName) + " on " + object().name() + ": nothing to paint");
        }
    }

protected:
    explicit GraphicColorSwaper(const char* kindName) : kindName(kindName) {}
    GraphicType* Target() const {
        if (!graphic) graphic = engine::RefTo(object().template GetComponent<GraphicType>());
        return graphic.Get();
    }

    mutable engine::Ref<GraphicType> graphic;

private:
    const char* kindName;
    bool warned = false;
};
