/*
 * Finds resource files below a list of roots, loads them through the loader of their type and
 * caches the results. The functions share one static State: a requested type leads to its
 * TypeEntry, the entry to a Family, and the Family to extensions, loader and cache. Resources are
 * held as std::shared_ptr<void>, so a load must hand back a pointer of exactly the requested type
 * for the static cast in Resources::Load to be valid.
 */
#include "engine/assets/Resources.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/assets/AssetRoots.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneFile.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The types that share one loader and one cache (a data asset type and its subtypes).
struct Family {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const ResourceFile&)> loader;
    std::unordered_map<std::string, std::shared_ptr<void>> cache;
    std::set<std::string, std::less<>> loading;  // paths whose loader is running
};

struct TypeEntry {
    // A key of State::families. A subtype carries its base's index here, so loading one path as
    // either type reaches the same cached object.
    std::type_index family;
    std::shared_ptr<void> (*cast)(const std::shared_ptr<void>&);  // null for the family's own type
    std::string name;
};

struct State {
    std::unordered_map<std::type_index, Family> families;
    std::unordered_map<std::type_index, TypeEntry> types;
    std::vector<fs::path> roots;
};

std::string TypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is released with free. On failure the
    // pointer is null, which free accepts, and the name stays mangled.
    std::free(demangled);
    return name;
}

void AddFamily(State& state, std::type_index type, std::vector<std::string> extensions,
               std::function<std::shared_ptr<void>(const ResourceFile&)> loader) {
    // Registering a type again replaces its whole Family, cache included; handles held elsewhere
    // keep their resources alive.
    state.families.insert_or_assign(type, Family{std::move(extensions), std::move(loader), {}});
    state.types.insert_or_assign(type, TypeEntry{type, nullptr, TypeName(type)});
}

std::vector<fs::path> DefaultRoots() { return AssetRoots::ForRunningProgram({}); }

State& GetState() {
    static State state = [] {
        State fresh;
        fresh.roots = DefaultRoots();
        AddFamily(fresh, typeid(ObjectTemplate), {".json"},
                  [](const ResourceFile& file) { return std::shared_ptr<void>(ObjectTemplate::Load(file)); });
        AddFamily(fresh, typeid(SceneFile), {".json"},
                  [](const ResourceFile& file) { return std::shared_ptr<void>(SceneFile::Load(file)); });
        AddFamily(fresh, typeid(DataAsset), {".json"},
                  [](const ResourceFile& file) { return std::shared_ptr<void>(DataAsset::Load(file)); });
        return fresh;
    }();
    // A separate static, so the hook is added once and only after `state` is complete: Reset calls
    // GetState, which must not be re-entered while `state` is being initialized.
    static const bool resetRegistered = [] {
        StaticState::OnReset([] { Resources::Reset(); });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

const TypeEntry* FindType(std::type_index type, std::string_view path) {
    State& state = GetState();
    auto it = state.types.find(type);
    if (it != state.types.end()) return &it->second;
    Log::Error("Resources: " + TypeName(type) + " is not a resource type (loading \"" + std::string(path) + "\")");
    return nullptr;
}

// A path names something below a root: no leading slash and no "..".
bool IsInsideRoots(std::string_view path) {
    // A leading slash would make the path absolute, and joining an absolute path to a root
    // discards the root.
    if (path.empty() || path.front() == '/') return false;
    // Whole parts are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : fs::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<ResourceFile> FindFile(const Family& family, std::string_view path) {
    // Roots come before extensions: with roots A, B and extensions .x, .y the order is A.x, A.y,
    // B.x, B.y. A file in an earlier root therefore hides one of the same path in a later root.
    for (const fs::path& root : GetState().roots) {
        for (const std::string& extension : family.extensions) {
            // The extension is appended to the text, so a dot in the name survives: "v1.2" becomes
            // "v1.2.json".
            fs::path file = root / (std::string(path) + extension);
            std::error_code error;
            if (fs::is_regular_file(file, error)) return ResourceFile{std::string(path), std::move(file)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view ResourceFile::name() const {
    // The result is a view into `path` and must not outlive this ResourceFile. Without a slash the
    // whole path is the name.
    const std::string_view whole = path;
    const std::size_t slash = whole.rfind('/');
    return slash == std::string_view::npos ? whole : whole.substr(slash + 1);
}

std::optional<std::string> ResourceFile::ReadText() const {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // Copying an empty file sets the fail bit of `text`, not of `in`, so the check below accepts
    // it and the result is an empty string.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        Log::Error("Cannot read " + file.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions, AnyLoader loader) {
    AddFamily(GetState(), type, std::move(extensions), std::move(loader));
}

void Resources::RegisterSubtypeErased(std::type_index derived, std::type_index base, AnyCast cast) {
    GetState().types.insert_or_assign(derived, TypeEntry{base, cast, TypeName(derived)});
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path, bool reportMismatch) {
    const TypeEntry* entry = FindType(type, path);
    if (!entry) return nullptr;
    if (!IsInsideRoots(path)) {
        Log::Error("Resource path \"" + std::string(path) + "\" must be relative and stay inside the resources");
        return nullptr;
    }
    // The loader may load or register other types while this reference is in use. That works
    // because unordered_map keeps references to its elements valid when it grows.
    Family& family = GetState().families.at(entry->family);
    std::shared_ptr<void> resource;
    if (auto cached = family.cache.find(std::string(path)); cached != family.cache.end()) {
        resource = cached->second;
    } else {
        auto file = FindFile(family, path);
        if (!file) {
            Log::Error("Resource not found: \"" + std::string(path) + "\" (" + entry->name + ")");
            return nullptr;
        }
        // An asset that names itself, directly or through others, would load forever.
        if (!family.loading.insert(std::string(path)).second) {
            Log::Error("Resource \"" + std::string(path) + "\" refers to itself");
            return nullptr;
        }
        resource = family.loader(*file);
        // Cleared before the result is tested, so a failed load can be tried again instead of
        // being reported as referring to itself.
        family.loading.erase(std::string(path));
        if (!resource) return nullptr;
        family.cache.emplace(std::string(path), resource);
    }
    if (!entry->cast) return resource;
    // The resource is already cached at this point, so a mismatch costs no second parse when the
    // path is later loaded as its real type.
    auto typed = entry->cast(resource);
    if (!typed && reportMismatch) {
        Log::Error("Resource \"" + std::string(path) + "\" is not a " + entry->name);
    }
    return typed;
}

std::vector<std::string> Resources::ListErased(std::type_index type, std::string_view folder) {
    const TypeEntry* entry = FindType(type, folder);
    if (!entry) return {};
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    const Family& family = GetState().families.at(entry->family);
    // The set also merges a name found under several roots or with several extensions; loading it
    // then picks the file by FindFile's order.
    std::set<std::string> names;  // std::string orders byte by byte
    for (const fs::path& root : GetState().roots) {
        std::error_code error;
        for (fs::directory_iterator it(root / folder, error), end; !error && it != end; it.increment(error)) {
            if (!it->is_regular_file(error)) continue;
            const std::string file = it->path().filename().string();
            for (const std::string& extension : family.extensions) {
                // The strict size test leaves out a file named just ".json", whose resource name
                // would be empty.
                if (file.size() > extension.size() && file.ends_with(extension)) {
                    names.insert(file.substr(0, file.size() - extension.size()));
                    break;
                }
            }
        }
    }
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names) paths.push_back(folder.empty() ? name : std::string(folder) + "/" + name);
    return paths;
}

void Resources::UnloadErased(std::type_index type, std::string_view path) {
    if (const TypeEntry* entry = FindType(type, path))
        GetState().families.at(entry->family).cache.erase(std::string(path));
}

void Resources::Unload(const std::shared_ptr<void>& resource) {
    if (!resource) return;
    for (auto& [type, family] : GetState().families) {
        std::erase_if(family.cache, [&](const auto& cached) {
            // Neither handle ordering before the other means both share one control block.
            // Ownership is compared instead of addresses because a cast to a subtype may change
            // the pointer.
            return !cached.second.owner_before(resource) && !resource.owner_before(cached.second);
        });
    }
}

void Resources::UnloadUnused() {
    // Dropping one resource can leave another held only by the cache (a data asset's sprites).
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (auto& [type, family] : GetState().families) {
            // A count of 1 is the cache's own handle. If a cached asset holds a sprite, the sprite
            // counts 2 until the asset goes, then 1, so a further pass may be needed; the loop
            // ends after a pass that drops nothing.
            dropped |=
                std::erase_if(family.cache, [](const auto& cached) { return cached.second.use_count() == 1; }) > 0;
        }
    }
}

const std::vector<std::filesystem::path>& Resources::Roots() { return GetState().roots; }

// Cached resources stay, so a path loaded earlier still gives the object from the old roots until
// it is unloaded.
void Resources::SetRoots(std::vector<std::filesystem::path> roots) { GetState().roots = std::move(roots); }

// Added last, so it is searched last and cannot override a file that an earlier root already
// provides.
void Resources::AddRoot(std::filesystem::path root) { GetState().roots.push_back(std::move(root)); }

void Resources::Reset() {
    State& state = GetState();
    // Only the caches are emptied; extensions and loaders stay in place, so types need no new
    // registration.
    for (auto& [type, family] : state.families) family.cache.clear();
    state.roots = DefaultRoots();
}

}  // namespace engine
