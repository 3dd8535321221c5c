#include "engine/render/RenderRegistration.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Log.h"
#include "engine/util/Png.h"

namespace engine {

namespace {

// A picture file that is there but unreadable shows as the placeholder checker, never as nothing.
// Its pixels are decoded when first drawn or read; its size comes from its header now.
std::shared_ptr<Texture> LoadPicture(const ResourceFile& file) {
    std::ifstream in(file.file, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const std::string unreadable =
        "Picture '" + file.path + "' (" + file.file.string() + ") is not a readable PNG; showing a placeholder";
    const std::optional<PictureSize> size = PngSize(bytes);
    if (!size) {
        Log::Error(unreadable);
        return Sprite::Placeholder()->texture;
    }
    auto decode = [bytes = std::move(bytes), unreadable, size = *size] {
        std::optional<RgbaImage> image = DecodePng(bytes);
        if (image) return std::move(*image);
        Log::Error(unreadable);
        return Texture::Checker(size.width, size.height);
    };
    return Texture::Deferred(size->width, size->height, std::move(decode), std::string(file.name()));
}

// A render target a scene gives a camera: a text file holding its width and height in pixels.
std::shared_ptr<Texture> LoadTarget(const ResourceFile& file) {
    const std::optional<std::string> text = file.ReadText();
    if (!text) return nullptr;
    std::istringstream in(*text);
    int width = 0, height = 0;
    if (!(in >> width >> height) || width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Log::Error("Render target '" + file.path + "' must hold a width and a height from 1 to 8192 pixels");
        return nullptr;
    }
    return Texture::CreateTarget(width, height, std::string(file.name()));
}

}  // namespace

void RegisterRenderComponents() {
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<SortingGroup>("SortingGroup");
    ComponentRegistry::Register<Camera>("Camera");
    Resources::RegisterType<Texture>({".png", ".target"}, [](const ResourceFile& file) -> std::shared_ptr<Texture> {
        if (file.file.extension() == ".png") return LoadPicture(file);
        return LoadTarget(file);
    });
    Resources::RegisterType<Sprite>({".png"}, [](const ResourceFile& file) {
        return Sprite::FromTexture(LoadPicture(file), std::string(file.name()));
    });
}

}  // namespace engine
