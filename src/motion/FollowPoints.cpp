// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "motion/FollowPoints.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "motion/Mathfx.h"

using eng::Vec2;
using eng::Vec3;

// Walks an object through a list of waypoints, spending speed times the frame time in each update.
// update heads for the waypoint at currentWayPoint, and arrive moves that index on, wrapping at
// the end of the list. awake records the depth that the moves keep, so it has to run before them.
// start and setPoints place the object on the first waypoint, and both need at least two points
// for that.
TOYSHOP_REGISTER(FollowPoints)

namespace eng {
// The specialization must stand before describe, whose use of typeTravel needs it; C++ does not
// allow it to be declared after that use.
template <>
struct FieldCodec<FollowPoints::TypeTravel> {
    static void load(FollowPoints::TypeTravel& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        loadNamedEnum(dst, j, ctx, field, {"Circle", "Restart"});
    }
    static void copy(FollowPoints::TypeTravel& dst, const FollowPoints::TypeTravel& src, CopyContext&) { dst = src; }
};
}  // namespace eng

void FollowPoints::describe(eng::Fields<FollowPoints>& f) {
    f("typeTravel", &FollowPoints::typeTravel);
    f("speed", &FollowPoints::speed);
    f("followWithAngle", &FollowPoints::followWithAngle);
    f("playOnAwake", &FollowPoints::playOnAwake);
    f("points", &FollowPoints::points);
    f("currentWayPoint", &FollowPoints::currentWayPoint);
    f.op("Play", &FollowPoints::Play);
    f.op("Stop", &FollowPoints::Stop);
    f.op("Reset", &FollowPoints::Reset);
    f.op("setSpeed", &FollowPoints::setSpeed);
}

void FollowPoints::awake() {
    originalPosition = transform()->position();
    originalZ = originalPosition.z;
    currentWayPoint = 0;
    isPlay = playOnAwake;
}

void FollowPoints::start() {
    Vec3 at;
    if (points.size() > 1 && waypointPosition(currentWayPoint, at)) {
        targetWayPoint = points[currentWayPoint];
        transform()->setPosition(at);
    } else {
        // setPoints does not turn playing on again, so an object that starts without a usable list
        // needs a call to Play as well.
        isPlay = false;
    }
}

// On false, out is left as it was, so callers must test the result before using it.
bool FollowPoints::waypointPosition(int index, Vec3& out) const {
    if (index < 0 || index >= static_cast<int>(points.size()) || !points[index]) return false;
    out = points[index]->transform()->position();
    return true;
}

void FollowPoints::setPoints(std::vector<eng::Ref<eng::GameObject>> newPoints) {
    points = std::move(newPoints);
    // Only the first call records the place that Reset returns to; later lists leave it alone.
    if (!isInit) {
        isInit = true;
        originalPosition = transform()->position();
        originalZ = originalPosition.z;
    }
    Vec3 first;
    if (points.size() > 1 && waypointPosition(0, first)) {
        currentWayPoint = 0;
        targetWayPoint = points[0];
        transform()->setPosition({first.x, first.y, originalZ});
    }
}

void FollowPoints::Reset() { transform()->setPosition({originalPosition.x, originalPosition.y, originalZ}); }

void FollowPoints::arrive() {
    ++currentWayPoint;
    if (currentWayPoint >= static_cast<int>(points.size())) {
        currentWayPoint = 0;
        // The callback runs before the jump of Restart and may itself call setPoints or Stop. That
        // is why the first waypoint is looked up afterwards and the index is checked against the
        // size again below.
        if (onComplete) onComplete();
        Vec3 first;
        if (typeTravel == TypeTravel::Restart && waypointPosition(0, first))
            transform()->setPosition({first.x, first.y, originalZ});
    }
    targetWayPoint = currentWayPoint < static_cast<int>(points.size()) ? points[currentWayPoint] : nullptr;
}

void FollowPoints::update() {
    if (!isPlay || points.size() < 2) return;
    float dt = world()->deltaTime();
    Vec3 goal;
    if (!waypointPosition(currentWayPoint, goal)) return;  // a waypoint that was destroyed: wait where we are
    Vec3 at = transform()->position();
    Vec3 direction = goal - at;
    // With no distance to go, atan2(0, 0) would give 0 and turn the object for no reason.
    if (followWithAngle && (direction.x != 0 || direction.y != 0)) {
        angle = std::atan2(direction.y, direction.x) * 57.29578f;
        // Turn the short way across 0/360, a part of the way each frame.
        auto wrap360 = [](float a) { return a - 360.0f * std::floor(a / 360.0f); };
        float current = wrap360(transform()->eulerAngles().z);
        // At 60 frames a second this turns about 0.27 of the remaining angle; the cap at 1 keeps a
        // frame longer than 1/16 second from turning past the goal.
        float t = std::min(1.0f, 16.0f * dt);
        // Clerp needs both angles within 0..360, hence the wrapping. From 350 to 10 with t = 0.25
        // it gives 355.
        transform()->setEulerAngles({0, 0, Mathfx::Clerp(current, wrap360(angle), t)});
    }
    // The distance of this frame is spent in full: what is left on arriving carries on towards the
    // next waypoint, so the object keeps one speed around the corners. Waypoints on one spot are
    // passed at most once each per frame.
    float step = speed * dt;
    for (size_t guard = 0; guard <= points.size(); ++guard) {
        Vec2 d{goal.x - at.x, goal.y - at.y};
        float distance = d.length();
        // Landing exactly on the waypoint counts as arriving. With a step of 5 and a waypoint 3
        // away, the remaining 2 go towards the next one.
        if (distance > step) {
            at.x += d.x / distance * step;
            at.y += d.y / distance * step;
            transform()->setPosition({at.x, at.y, originalZ});
            return;
        }
        step -= distance;
        transform()->setPosition({goal.x, goal.y, originalZ});
        arrive();
        // Read again because arrive may have moved the object, either by the jump of Restart or
        // through the callback.
        at = transform()->position();
        if (step <= 0 || !isPlay || !waypointPosition(currentWayPoint, goal)) return;
    }
}
