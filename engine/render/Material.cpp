/*
 * Stores and looks up named parameters, with "_MainTex" tied to the mainTexture field.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(const std::string& property) const {
    auto it = floats.find(property);
    return it == floats.end() ? 0.0f : it->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
    if (property == "_MainTex") mainTexture = texture;
    textures[property] = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    // Read from the field, not the map, so a texture assigned straight to mainTexture is found as
    // well as one given to SetTexture.
    if (property == "_MainTex") return mainTexture;
    auto it = textures.find(property);
    return it == textures.end() ? nullptr : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return floats.contains(property) || textures.contains(property) || property == "_MainTex";
}

}  // namespace engine
