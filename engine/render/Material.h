#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/util/Math.h"

namespace engine {

// Named parameters that the game sets on what an image or sprite draws with. There are no shaders:
// the renderer knows the few parameters it acts on (the dissolve's "_Threshold" and "_FadeTex",
// the main texture's offset and scale).
class Material {
public:
    std::string name;
    std::shared_ptr<Texture> mainTexture;
    Vec2 mainTextureOffset{0, 0};
    Vec2 mainTextureScale{1, 1};
    Color color{1, 1, 1, 1};

    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    // 0 for a parameter never set.
    float GetFloat(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    // A copy the caller may change without touching the shared one.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::map<std::string, float> floats;
    std::map<std::string, std::shared_ptr<Texture>> textures;
};

}  // namespace engine
