// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace eng {

// Forwards a component's enabling, sequences and delayed calls to the world of its owning object.
// The component passes itself along with each name, so a name is looked up together with its
// component. Every call goes through owner_, which starts as null, so none may be made before an
// owner is set.
World* Component::world() const { return owner_->world(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the flag changes, and the world is not told.
    if (!owner_->activeInHierarchy()) return;
    if (on) world()->componentActivated(this);
    else world()->componentDeactivated(this);
}

void Component::startSequence(const std::string& name, Sequence seq) { world()->startSequence(this, name, std::move(seq)); }
void Component::stopSequence(const std::string& name) { world()->stopSequence(this, name); }
void Component::stopAllSequences() { world()->stopAllSequences(this); }
bool Component::isSequenceRunning(const std::string& name) const { return world()->isSequenceRunning(this, name); }

void Component::invoke(const std::string& name, float delay, std::function<void()> fn) {
    world()->invoke(this, name, delay, std::move(fn));
}
void Component::cancelInvoke(const std::string& name) { world()->cancelInvoke(this, name); }
void Component::cancelAllInvokes() { world()->cancelAllInvokes(this); }
bool Component::isInvoking(const std::string& name) const { return world()->isInvoking(this, name); }

}  // namespace eng
