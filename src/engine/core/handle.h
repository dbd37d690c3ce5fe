#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The base of everything that a Handle can refer to. Main thread only.
class Tracked {
public:
    /// A slot in the table of living things, and which of the slot's tenants is meant.
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };

    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Id trackedId() const { return id_; }
    static bool IsAlive(Id id) { return generations_[id.slot] == id.generation; }

protected:
    Tracked();
    ~Tracked();

private:
    static std::vector<std::uint32_t> generations_;
    static std::vector<std::uint32_t> freeSlots_;
    Id id_;
};

[[noreturn]] void ThrowEmptyHandle(const char* where);

/// A reference that owns nothing and reads as none once its target is destroyed. Following an empty handle throws,
/// which ends the running callback instead of the program. Keep handles across frames, never pointers.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), id_(target ? target->trackedId() : Tracked::Id{}) {}
    Handle(T& target) : Handle(&target) {}

    template <class Derived,
              class = std::enable_if_t<!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>>>
    Handle(const Handle<Derived>& other) : Handle(other.get()) {}

    T* get() const { return target_ && Tracked::IsAlive(id_) ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const {
        T* target = get();
        if (!target) ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    Tracked::Id id_;
};

}  // namespace engine
