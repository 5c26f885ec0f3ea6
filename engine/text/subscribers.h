// A list of callbacks that code adds and removes by id; used for the rich text's hooks.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Callbacks called in the order they were added. An invoke calls the callbacks present when
/// it starts; one removed during the invoke is skipped from then on, one added is not called
/// until the next invoke.
template <typename... Args>
class Subscribers {
public:
    using Handler = std::function<void(Args...)>;

    struct Entry {
        int id = 0;
        Handler handler;
        bool alive = true;
    };
    using Snapshot = std::vector<std::shared_ptr<Entry>>;

    /// Adds a callback and returns its id (never 0) for remove.
    int add(Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->id = nextId_++;
        entry->handler = std::move(handler);
        entries_.push_back(entry);
        return entry->id;
    }

    /// Removes the callback with this id; false when there is none.
    bool remove(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

    /// The callbacks present now, for a caller that invokes them many times in one pass.
    Snapshot snapshot() const { return entries_; }

    /// Calls each callback of a snapshot that has not been removed since.
    template <typename... CallArgs>
    static void invokeSnapshot(const Snapshot& snapshot, CallArgs&&... args) {
        for (const auto& entry : snapshot) {
            if (entry->alive) entry->handler(args...);
        }
    }

    /// Calls every callback present now.
    template <typename... CallArgs>
    void invoke(CallArgs&&... args) const {
        if (entries_.empty()) return;
        invokeSnapshot(snapshot(), std::forward<CallArgs>(args)...);
    }

private:
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace engine
