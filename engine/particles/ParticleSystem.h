// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Registry.h"
#include "engine/tween/Ease.h"

namespace eng {

// Emits and draws particles simulated in world space: once emitted they no longer follow the
// emitter. A cycle lasts `duration`; bursts fire at their times in every cycle and
// `rateOverTime` emits steadily; a looping system starts a new cycle at the end of each one.
// Every designer field is listed in describe() so scene files can set it.
class ParticleSystem : public Renderable {
public:
    TOYSHOP_COMPONENT(ParticleSystem)
    static void describe(Fields<ParticleSystem>& f);

    enum class EmitShape { Point, Circle, Box };
    enum class Shape { Circle, Square };

    // Emission.
    float duration = 1;
    bool looping = false;
    bool playOnAwake = false;
    float rateOverTime = 0;  // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    // Birth; each (min, max) pair is drawn uniformly.
    Vec2 startLifetime{1, 1};
    Vec2 startSpeed{1, 2};
    Vec2 startSize{0.2f, 0.3f};
    Vec2 startRotation{0, 0};    // degrees
    Vec2 angularVelocity{0, 0};  // degrees per second
    EmitShape emitShape = EmitShape::Point;
    float shapeRadius = 0.5f;  // Circle: particles start inside this radius
    Vec2 shapeSize{1, 1};      // Box: particles start inside this box
    float direction = 90;      // degrees from +x, turned with the object
    float spread = 360;        // full width of the cone of directions, degrees

    // Motion.
    Vec2 gravity{0, 0};          // world units per second squared
    float drag = 0;              // share of the velocity lost per second
    float swayAmplitude = 0;     // sideways drift, world units per second
    float swayFrequency = 1;     // sways per second
    float flutterFrequency = 0;  // flips per second (the width narrows and widens); 0 is off

    // Look over the particle's life.
    Vec2 sizeOverLife{1, 1};    // size multiplier at birth and at death
    float sizePeak = -1;        // when not negative, the multiplier passes through it...
    float sizePeakTime = 0.5f;  // ...at this share of the life
    Ease sizeEase = Ease::Linear;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    Ease colorEase = Ease::Linear;
    std::vector<Color> palette;  // when not empty, each particle is tinted by a random entry
    std::shared_ptr<Sprite> sprite;
    std::vector<std::shared_ptr<Sprite>> spriteVariants;  // when not empty, a random one each
    Shape shape = Shape::Circle;                          // drawn when there is no sprite

    // Starts a new cycle (bursts fire again); particles already alive carry on.
    void play();
    // Ends emission; particles already alive finish their lives.
    void stop();
    void clear();
    void emit(int count);
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Advances emission and particles by dt seconds; the frame does it in lateUpdate.
    void simulate(float dt);

    float sizeMultiplier(float lifeShare) const;
    Color colorAt(const Particle& p) const;

    void onEnable() override;
    void lateUpdate() override;
    bool wantsUpdate() const override { return true; }
    void draw(RenderContext& ctx) override;

private:
    void emitOver(float from, float to);
    void spawn();
    Vec2 spawnOffset() const;
    void advanceParticles(float dt);
    float flutterWidth(const Particle& p) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0;
    float rateCarry_ = 0;
    bool cycleStartPending_ = false;
};

template <>
struct FieldCodec<ParticleBurst> {
    static void load(ParticleBurst& dst, const FieldValue& j, LoadContext& ctx, const std::string& field);
    static void copy(ParticleBurst& dst, const ParticleBurst& src, CopyContext&) { dst = src; }
};
template <>
struct FieldCodec<ParticleSystem::EmitShape> {
    static void load(ParticleSystem::EmitShape& dst, const FieldValue& j, LoadContext& ctx,
                     const std::string& field);
    static void copy(ParticleSystem::EmitShape& dst, const ParticleSystem::EmitShape& src, CopyContext&) { dst = src; }
};
template <>
struct FieldCodec<ParticleSystem::Shape> {
    static void load(ParticleSystem::Shape& dst, const FieldValue& j, LoadContext& ctx, const std::string& field);
    static void copy(ParticleSystem::Shape& dst, const ParticleSystem::Shape& src, CopyContext&) { dst = src; }
};

}  // namespace eng
