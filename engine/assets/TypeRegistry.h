#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Types that files name by a text ("type": "DoggoTimmer"), all derived from Base and made with
// their default constructor. A later registration under the same name replaces the earlier one.
template <class Base>
class TypeRegistry {
public:
    struct Entry {
        std::shared_ptr<Base> (*make)();
        bool (*is)(const Base&);  // the object is of this type (or derived from it)
    };

    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Base, T> && std::is_default_constructible_v<T>);
        Entry entry{[] { return std::shared_ptr<Base>(std::make_shared<T>()); },
                    [](const Base& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
        Entries().insert_or_assign(std::move(name), std::move(entry));
    }

    static const Entry* Find(std::string_view name) {
        auto& entries = Entries();
        auto it = entries.find(name);
        return it == entries.end() ? nullptr : &it->second;
    }

private:
    static std::map<std::string, Entry, std::less<>>& Entries() {
        static std::map<std::string, Entry, std::less<>> entries;
        return entries;
    }
};

}  // namespace engine
