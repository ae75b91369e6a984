// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "input/TouchGameObject.h"

#include <algorithm>

using eng::Vec2;

TOYSHOP_REGISTER(TouchGameObject)

void TouchGameObject::describe(eng::Fields<TouchGameObject>& f) {
    f("touchFromOut", &TouchGameObject::touchFromOut);
    f("onTouched", &TouchGameObject::onTouched);
    f("offTouched", &TouchGameObject::offTouched);
    f("forceThroughUI", &TouchGameObject::forceThroughUI);
    f.op("setThroughUI", &TouchGameObject::setThroughUI);
}

bool TouchGameObject::hit(Vec2 p) {
    touchOn = raycastAt(p);
    return hitsSelf(touchOn);
}

bool TouchGameObject::fingerFree(int id) const {
    return std::find(fingerIds.begin(), fingerIds.end(), id) == fingerIds.end();
}

void TouchGameObject::onTouchBegan(int id, Vec2 p) {
    // The hit test comes first, so touchOn is refreshed even when the hold is then refused.
    if (!hit(p) || !gameObject()->activeInHierarchy() || !fingerFree(id) || !isOutGameObject) return;
    if (!forceThroughUI && isPointerOverUIObject(id)) return;
    startHold(id, p);
}

void TouchGameObject::onTouchPressed(int id, Vec2 p) {
    // Every held finger reaches every target each frame: only a target this finger could start
    // or end a hold on needs to know what lies under it.
    bool mayStart = touchFromOut && isOutGameObject && fingerFree(id);
    // Only the finger that started the hold can end it; other fingers passing by are ignored.
    bool mayEnd = id == actualTouchFingerId && !isOutGameObject;
    if (!mayStart && !mayEnd) return;
    if (hit(p)) {
        if (fingerFree(id) && touchFromOut && isOutGameObject && (forceThroughUI || !isPointerOverUIObject(id)))
            startHold(id, p);
    } else if (id == actualTouchFingerId && !isOutGameObject) {
        endHold(id, p);
    }
}

void TouchGameObject::onTouchEnded(int id, Vec2 p) {
    // There is no hit test here, so a lift ends the hold wherever it happens.
    if (id == actualTouchFingerId && !isOutGameObject) endHold(id, p);
}

void TouchGameObject::startHold(int id, Vec2 p) {
    isOutGameObject = false;
    fingerIds.push_back(id);
    actualTouchFingerId = id;
    if (auto* body = getComponent<eng::Rigidbody2D>()) {
        frozenBody_ = body;
        // The constraints must be saved before the freeze overwrites them, because endHold
        // restores this copy.
        bodyConstraints_ = body->constraints;
        body->constraints = eng::Rigidbody2D::Constraints::FreezeAll;
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
    }
    onTouched.invoke();
    if (touchBeganCallback) touchBeganCallback(id, p);
}

void TouchGameObject::endHold(int id, Vec2 p) {
    isOutGameObject = true;
    if (frozenBody_) frozenBody_->constraints = bodyConstraints_;
    frozenBody_.reset();
    offTouched.invoke();
    if (touchEndedCallback) touchEndedCallback(id, p);
    // The finger is given up last: during offTouched and the callback, isHeld is already false,
    // but holdingFinger still names the finger and no other target can claim it.
    removeFinger(actualTouchFingerId);
    actualTouchFingerId = -1;
}

void TouchGameObject::onDestroy() {
    // A held object that goes away lets go of its finger, which may then hold something else.
    isOutGameObject = true;
    // The base step unregisters the target and frees its finger; endHold is not run, so offTouched
    // is not raised.
    TouchHandlerInterface::onDestroy();
}
