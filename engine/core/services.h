// Services: type-keyed slots for the engine services a scene or the process provides
// (physics world, input, renderer, dialogue runtime...), so lower layers need not know them.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Services {
public:
    /// The registered service of type T, or nullptr.
    template <typename T>
    T* get() const {
        auto it = slots_.find(std::type_index(typeid(T)));
        return it == slots_.end() ? nullptr : static_cast<T*>(it->second.ptr);
    }
    /// Registers a service owned elsewhere; it must outlive its registration.
    template <typename T>
    void provide(T* service) {
        slots_[std::type_index(typeid(T))] = Slot{service, nullptr};
    }
    /// Registers a service owned by this registry.
    template <typename T>
    T& own(std::shared_ptr<T> service) {
        T* raw = service.get();
        slots_[std::type_index(typeid(T))] = Slot{raw, std::move(service)};
        return *raw;
    }
    template <typename T>
    void remove() {
        slots_.erase(std::type_index(typeid(T)));
    }
    void clear() { slots_.clear(); }

private:
    struct Slot {
        void* ptr = nullptr;
        std::shared_ptr<void> owned;
    };
    std::unordered_map<std::type_index, Slot> slots_;
};

}  // namespace engine
