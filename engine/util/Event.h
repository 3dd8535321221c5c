#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
struct HandlerListBase {
    virtual ~HandlerListBase() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
};
}  // namespace detail

// A scoped subscription: the handler is removed when the connection is dropped. A connection
// outliving its event is harmless.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::HandlerListBase> list, std::uint64_t id) : list(std::move(list)), id(id) {}
    Connection(Connection&& other) noexcept : list(std::move(other.list)), id(std::exchange(other.id, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            list = std::move(other.list);
            id = std::exchange(other.id, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto alive = list.lock(); alive && id != 0) alive->Disconnect(id);
        list.reset();
        id = 0;
    }
    bool Connected() const { return id != 0 && !list.expired(); }

private:
    std::weak_ptr<detail::HandlerListBase> list;
    std::uint64_t id = 0;
};

// A typed multicast event. Handlers run in subscription order. During a call a handler may add or
// remove handlers: a removed one is not called again, even later in the same call; an added one
// runs from the next call on.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Connection Connect(Handler handler) {
        std::uint64_t id = handlers->nextId++;
        handlers->slots.push_back({id, std::move(handler), true});
        return Connection(handlers, id);
    }

    // A handler that needs none of the arguments, so an event can gain one without its listeners changing.
    template <class F>
        requires(sizeof...(Args) > 0 && std::is_invocable_v<F&>)
    [[nodiscard]] Connection Connect(F handler) {
        return Connect(Handler([handler = std::move(handler)](Args...) mutable { handler(); }));
    }

    // Replaces every handler with this one.
    [[nodiscard]] Connection Set(Handler handler) {
        DisconnectAll();
        return Connect(std::move(handler));
    }

    void DisconnectAll() {
        for (Slot& slot : handlers->slots) slot.alive = false;
        handlers->dirty = true;
        handlers->Compact();
    }

    bool Empty() const {
        for (const Slot& slot : handlers->slots) {
            if (slot.alive) return false;
        }
        return true;
    }

    void operator()(Args... args) const {
        std::shared_ptr<HandlerList> keep = handlers;
        ++keep->depth;
        const std::size_t count = keep->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = keep->slots[i];  // deque: references survive push_back
            if (slot.alive) slot.handler(args...);
        }
        --keep->depth;
        keep->Compact();
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };
    struct HandlerList final : detail::HandlerListBase {
        std::deque<Slot> slots;
        std::uint64_t nextId = 1;
        int depth = 0;
        bool dirty = false;

        void Disconnect(std::uint64_t id) override {
            for (Slot& slot : slots) {
                if (slot.id == id && slot.alive) {
                    slot.alive = false;
                    dirty = true;
                }
            }
            Compact();
        }
        // Handlers are only freed outside a call, so a running handler is never destroyed.
        void Compact() {
            if (depth > 0 || !dirty) return;
            std::erase_if(slots, [](const Slot& s) { return !s.alive; });
            dirty = false;
        }
    };

    std::shared_ptr<HandlerList> handlers = std::make_shared<HandlerList>();
};

}  // namespace engine
