// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <vector>

#include "GameCommon.h"

// Moves an object along a list of waypoints at a steady speed, turning it towards where it heads.
// `Circle` goes on from the last waypoint to the first; `Restart` jumps back to the first.
class FollowPoints : public eng::Component {
public:
    TOYSHOP_COMPONENT(FollowPoints)
    static void describe(eng::Fields<FollowPoints>& f);

    enum class TypeTravel { Circle = 0, Restart = 1 };

    TypeTravel typeTravel = TypeTravel::Circle;
    float speed = 5;  // world units per second
    bool followWithAngle = true;
    bool playOnAwake = true;
    std::vector<eng::Ref<eng::GameObject>> points;
    int currentWayPoint = 0;
    eng::Ref<eng::GameObject> targetWayPoint;

    // Runs at every arrival at the last waypoint.
    void setOnCompleteCallback(std::function<void()> callback) { onComplete = std::move(callback); }
    void setPoints(std::vector<eng::Ref<eng::GameObject>> newPoints);
    void Play() { isPlay = true; }
    void Stop() { isPlay = false; }
    // Back to where the object was when it was created (or first given waypoints).
    void Reset();
    void setSpeed(float s) { speed = s; }
    bool isPlaying() const { return isPlay; }

    void awake() override;
    void start() override;
    void update() override;

protected:
    std::function<void()> onComplete;

private:
    // The waypoint's position, or null when it is gone.
    bool waypointPosition(int index, eng::Vec3& out) const;
    void arrive();

    float originalZ = 0;
    eng::Vec3 originalPosition{0, 0, 0};
    float angle = 0;
    bool isPlay = false;
    bool isInit = false;
};
