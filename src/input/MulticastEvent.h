// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// An ordered list of listeners. Adding appends; removing takes out the last equal listener (same
// object, same function); every change replaces the list, so a dispatch that is running keeps
// calling the list it started with.
template <class... Args>
class MulticastEvent {
public:
    template <class T>
    void add(T* obj, void (T::*method)(Args...)) {
        change([&](List& l) { l.push_back(make(obj, method)); });
    }
    template <class T>
    void remove(T* obj, void (T::*method)(Args...)) {
        Listener key = make(obj, method);
        change([&](List& l) {
            for (auto it = l.rbegin(); it != l.rend(); ++it)
                if (it->owner == key.owner && it->method == key.method) {
                    l.erase(std::next(it).base());
                    return;
                }
        });
    }
    // A free-standing listener; `tag` identifies it for remove.
    void add(const void* tag, std::function<void(Args...)> fn) {
        change([&](List& l) { l.push_back({tag, {}, std::move(fn)}); });
    }
    void remove(const void* tag) {
        change([&](List& l) {
            for (auto it = l.rbegin(); it != l.rend(); ++it)
                if (it->owner == tag && it->method.empty()) {
                    l.erase(std::next(it).base());
                    return;
                }
        });
    }

    void operator()(Args... args) const {
        auto snapshot = list_;  // keeps the list alive and unchanged during the dispatch
        if (!snapshot) return;
        for (auto& l : *snapshot) l.fn(args...);
    }
    size_t size() const { return list_ ? list_->size() : 0; }
    void clear() { list_.reset(); }

private:
    struct Listener {
        const void* owner;
        std::vector<unsigned char> method;
        std::function<void(Args...)> fn;
    };
    using List = std::vector<Listener>;

    template <class T>
    static Listener make(T* obj, void (T::*method)(Args...)) {
        std::vector<unsigned char> bytes(sizeof(method));
        std::memcpy(bytes.data(), &method, sizeof(method));
        return {obj, std::move(bytes), [obj, method](Args... a) { (obj->*method)(a...); }};
    }
    template <class F>
    void change(F&& f) {
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        f(*next);
        list_ = std::move(next);
    }

    std::shared_ptr<const List> list_;
};
