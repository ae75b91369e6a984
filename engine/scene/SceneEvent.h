// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

using EventArg = std::variant<std::monostate, int, float, std::string, bool>;

// An ordered list of actions bound in a scene file: raising the event calls each action's public
// operation on a component of its object, with an optional argument. Code may add listeners too.
class SceneEvent {
public:
    struct Action {
        Ref<GameObject> target;
        std::string targetName;  // as written in the file, for messages
        std::string component;
        std::string operation;
        EventArg arg;
    };

    void invoke() const;
    void addAction(Action a) { actions_.push_back(std::move(a)); }
    void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void clear() {
        actions_.clear();
        listeners_.clear();
    }
    bool empty() const { return actions_.empty() && listeners_.empty(); }
    const std::vector<Action>& actions() const { return actions_; }
    std::vector<Action>& actions() { return actions_; }

private:
    std::vector<Action> actions_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace eng
