#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// The one locator of platform services (store, clocks, audio, ads, web...). The program installs
// the real implementations, tests install fakes. Lookups of a service never installed return null.
class Services {
public:
    template <class Interface>
    static void Install(std::shared_ptr<Interface> service) {
        Table()[std::type_index(typeid(Interface))] = std::move(service);
    }
    template <class Interface>
    static Interface* Get() {
        auto& table = Table();
        auto it = table.find(std::type_index(typeid(Interface)));
        return it == table.end() ? nullptr : static_cast<Interface*>(it->second.get());
    }
    template <class Interface>
    static void Remove() {
        Table().erase(std::type_index(typeid(Interface)));
    }
    static void RemoveAll() { Table().clear(); }

private:
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& Table() {
        static std::unordered_map<std::type_index, std::shared_ptr<void>> table;
        return table;
    }
};

// The game's static services keep their state in one place and register a reset here, so a test
// (or a wipe of the store) starts them as a fresh process would. The reset is registered where the
// state is first reached (its accessor, or the component's Awake), once, by a function-local flag:
//   static const bool resetRegistered = [] {
//       engine::StaticState::OnReset([] { state = WalletState{}; });
//       return true;
//   }();
//   (void)resetRegistered;
class StaticState {
public:
    static void OnReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
    static void ResetAll() {
        for (auto& reset : Resets()) reset();
    }

private:
    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};

}  // namespace engine
