#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

/// The base of everything that a Ref can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

protected:
    /// Empties every handle ahead of the destructor.
    void EndLife() { life_.reset(); }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handle);

/// A checked handle. It tests as empty once its target is destroyed, and using an empty one throws.
/// T may be incomplete where the handle is only declared or copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target_(target)
    {
        if (target) {
            life_ = static_cast<const Tracked*>(target)->life_;
        }
    }
    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target)
    {
    }
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    /// The target, or null.
    T* Get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!Get()) {
            ThrowEmptyHandle(typeid(Ref));
        }
        return target_;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace engine
