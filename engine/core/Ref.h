// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>

namespace eng {

// Base of everything a Ref can point at. The handle is shared with every Ref; it is cleared when
// the object is destroyed, so Refs read empty from then on.
class Tracked {
public:
    Tracked() : handle_(std::make_shared<Tracked*>(this)) {}
    virtual ~Tracked() { *handle_ = nullptr; }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const std::shared_ptr<Tracked*>& handle() const { return handle_; }
    bool alive() const { return *handle_ != nullptr; }

protected:
    void kill() { *handle_ = nullptr; }

private:
    std::shared_ptr<Tracked*> handle_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : handle_(p ? p->handle() : nullptr), ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return handle_ && *handle_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { handle_.reset(); ptr_ = nullptr; }

private:
    std::shared_ptr<Tracked*> handle_;
    T* ptr_ = nullptr;
};

}  // namespace eng
