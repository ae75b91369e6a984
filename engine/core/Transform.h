// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

// Position, rotation (Euler degrees; the 2D world composes the z rotation) and scale of an
// object, local to its parent. World values are derived through the parent chain.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 eulerAngles() const;  // world rotation; only z composes
    void setEulerAngles(Vec3 world);
    Vec3 lossyScale() const;

    // World point of a local point, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const;
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* getChild(int i) const;
    int siblingIndex() const;
    void setSiblingIndex(int i);
    void setAsLastSibling();
    Transform* find(const std::string& path) const;  // "A/B" below this transform

    void translate(Vec3 d) { setPosition(position() + d); }

private:
    GameObject* owner_;
    Vec3 localPosition_{0, 0, 0};
    Vec3 localEuler_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace eng
