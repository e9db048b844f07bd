// A multicast callback list. Listeners are called synchronously in the order they subscribed.
// A listener removed while the list is being raised is not called afterwards; one added while it
// is raised is called from the next raise on; a listener may add or remove listeners, its own
// included, while it runs. Raising an empty list does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint64_t;

    // Adds a listener; the id removes exactly this listener again.
    Id Add(Listener fn, const void* owner = nullptr) {
        Id id = ++lastId;
        entries.push_back(std::make_unique<Entry>(id, owner, std::move(fn)));
        return id;
    }
    void Remove(Id id) {
        for (auto& e : entries) {
            if (e->id == id)
                e->removed = true;
        }
        Compact();
    }
    // Removes every listener added with this owner, so a component can leave all lists it joined.
    void RemoveOwner(const void* owner) {
        if (owner == nullptr)
            return;
        for (auto& e : entries) {
            if (e->owner == owner)
                e->removed = true;
        }
        Compact();
    }
    void Clear() {
        for (auto& e : entries)
            e->removed = true;
        Compact();
    }

    void Invoke(Args... args) {
        ++raising;
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& e = *entries[i];
            if (!e.removed)
                e.fn(args...);
        }
        --raising;
        Compact();
    }

    bool Empty() const {
        for (auto& e : entries) {
            if (!e->removed)
                return false;
        }
        return true;
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries)
            n += e->removed ? 0 : 1;
        return n;
    }

private:
    // Each listener lives in a node of its own, so one that runs keeps its state while listeners
    // are added (the list grows) or removed; removed nodes are freed only when no raise runs.
    struct Entry {
        Entry(Id id, const void* owner, Listener fn) : id(id), owner(owner), fn(std::move(fn)) {}
        Id id;
        const void* owner;
        Listener fn;
        bool removed = false;
    };

    void Compact() {
        if (raising > 0)
            return;
        std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    }

    std::vector<std::unique_ptr<Entry>> entries;
    Id lastId = 0;
    int raising = 0;
};

}  // namespace engine
