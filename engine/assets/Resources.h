#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// The file a resource path led to, handed to the loader of its type.
struct ResourceFile {
    std::string path;            // as asked for, without extension: "Rooms/Room_0/RoomData"
    std::filesystem::path file;  // the file found under one of the roots

    // The last part of the path ("RoomData"): a resource's name.
    std::string_view name() const;
    // The whole file as text, or nothing with an error line.
    std::optional<std::string> ReadText() const;
};

// Resources by path, below the resource roots: the game's assets/ folder, then the generated
// folder of the build, both found from where the program is (AssetRoots), then any root the
// program adds.
//
// A path has no extension: each type registers the extensions of its files, so a sprite
// ("UnknownCatIcon.png") and a template ("UnknownCatIcon.json") can share one path. A load is
// cached per type and path; the cache holds one reference of the shared handle it gives out.
// Unload drops a cache entry (the memory goes with the last user) and UnloadUnused drops every
// entry no one else holds. A missing resource logs an error and gives none; it is not cached, so
// a later load looks again.
//
// The engine's JSON types (ObjectTemplate, SceneFile, DataAsset) are known from the start; other
// layers register theirs (sprites, clips, fonts) at start-up. Registrations survive Reset; the
// cache and the roots do not (StaticState::ResetAll resets them too).
class Resources {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const ResourceFile&)>;

    // The loader answers none after logging why, when the file holds no T.
    template <class T>
    static void RegisterType(std::vector<std::string> extensions, Loader<T> loader) {
        RegisterErased(typeid(T), std::move(extensions), [loader = std::move(loader)](const ResourceFile& file) {
            return std::shared_ptr<void>(loader(file));
        });
    }
    // Derived resources load through Base's loader and cache (data assets: RoomData through
    // DataAsset); a load of Derived finds only what is a Derived.
    template <class Derived, class Base>
    static void RegisterSubtype() {
        static_assert(std::is_base_of_v<Base, Derived>);
        RegisterSubtypeErased(typeid(Derived), typeid(Base), [](const std::shared_ptr<void>& base) {
            return std::shared_ptr<void>(std::dynamic_pointer_cast<Derived>(std::static_pointer_cast<Base>(base)));
        });
    }

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path, true));
    }
    // Every T directly in the folder, by name in byte-wise order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> all;
        for (const std::string& path : ListErased(typeid(T), folder)) {
            if (auto resource = LoadErased(typeid(T), path, false))
                all.push_back(std::static_pointer_cast<T>(resource));
        }
        return all;
    }
    template <class T>
    static void Unload(std::string_view path) {
        UnloadErased(typeid(T), path);
    }
    // Drops the cache entry that holds this resource, whatever its path.
    static void Unload(const std::shared_ptr<void>& resource);
    static void UnloadUnused();

    static const std::vector<std::filesystem::path>& Roots();
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static void AddRoot(std::filesystem::path root);
    // Empties the cache and goes back to the default roots.
    static void Reset();

private:
    using AnyLoader = std::function<std::shared_ptr<void>(const ResourceFile&)>;
    using AnyCast = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions, AnyLoader loader);
    static void RegisterSubtypeErased(std::type_index derived, std::type_index base, AnyCast cast);
    // The resource as a pointer to `type`; a found resource of another subtype is reported only
    // when asked for.
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path, bool reportMismatch);
    static std::vector<std::string> ListErased(std::type_index type, std::string_view folder);
    static void UnloadErased(std::type_index type, std::string_view path);
};

}  // namespace engine
