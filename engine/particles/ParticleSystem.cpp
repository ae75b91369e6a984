// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace eng {

// Emits, moves and draws short-lived particles that live in world space. The frame's lateUpdate()
// hands its time to simulate(), which first ages and moves the living particles, then walks the
// cycle clock and has emitOver() spawn whatever falls in the span just passed. play() and stop()
// touch only the emission state, so particles already out finish their lives in either case.
// draw() changes nothing: it works size, colour and width out afresh from the particle's age. The
// codecs at the end read bursts and shape names from scene data.
TOYSHOP_REGISTER(ParticleSystem)

void ParticleSystem::describe(Fields<ParticleSystem>& f) {
    f("duration", &ParticleSystem::duration);
    f("looping", &ParticleSystem::looping);
    f("playOnAwake", &ParticleSystem::playOnAwake);
    f("rateOverTime", &ParticleSystem::rateOverTime);
    f("bursts", &ParticleSystem::bursts);
    f("maxParticles", &ParticleSystem::maxParticles);
    f("startLifetime", &ParticleSystem::startLifetime);
    f("startSpeed", &ParticleSystem::startSpeed);
    f("startSize", &ParticleSystem::startSize);
    f("startRotation", &ParticleSystem::startRotation);
    f("angularVelocity", &ParticleSystem::angularVelocity);
    f("emitShape", &ParticleSystem::emitShape);
    f("shapeRadius", &ParticleSystem::shapeRadius);
    f("shapeSize", &ParticleSystem::shapeSize);
    f("direction", &ParticleSystem::direction);
    f("spread", &ParticleSystem::spread);
    f("gravity", &ParticleSystem::gravity);
    f("drag", &ParticleSystem::drag);
    f("swayAmplitude", &ParticleSystem::swayAmplitude);
    f("swayFrequency", &ParticleSystem::swayFrequency);
    f("flutterFrequency", &ParticleSystem::flutterFrequency);
    f("sizeOverLife", &ParticleSystem::sizeOverLife);
    f("sizePeak", &ParticleSystem::sizePeak);
    f("sizePeakTime", &ParticleSystem::sizePeakTime);
    f("sizeEase", &ParticleSystem::sizeEase);
    f("startColor", &ParticleSystem::startColor);
    f("endColor", &ParticleSystem::endColor);
    f("colorEase", &ParticleSystem::colorEase);
    f("palette", &ParticleSystem::palette);
    f("sprite", &ParticleSystem::sprite);
    f("spriteVariants", &ParticleSystem::spriteVariants);
    f("shape", &ParticleSystem::shape);
    f.sortingLayer("sortingLayer", &ParticleSystem::sortingLayer);
    f("sortingOrder", &ParticleSystem::sortingOrder);
    f.op("play", &ParticleSystem::play);
    f.op("stop", &ParticleSystem::stop);
    f.op("clear", &ParticleSystem::clear);
}

namespace {

constexpr float TWO_PI = 2 * PI;

// Sorts the ends first, so a pair written backwards still works: {3, 1} draws from 1 to 3.
float between(Vec2 range) { return Random::range(std::min(range.x, range.y), std::max(range.x, range.y)); }

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void ParticleSystem::onEnable() {
    Renderable::onEnable();
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    emitting_ = true;
    time_ = 0;
    // Drops the fraction left by an earlier run, which would otherwise bring the first steady
    // particle forward.
    rateCarry_ = 0;
    // Bursts at time 0 wait for the next simulation, so an object placed right after play()
    // still emits from its new place; lateUpdate comes after the tweens, so it is this frame.
    cycleStartPending_ = true;
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

// Works whether or not the system is emitting; a count of zero or less adds nothing, and spawn()
// enforces maxParticles.
void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) spawn();
}

void ParticleSystem::lateUpdate() { simulate(world()->deltaTime()); }

void ParticleSystem::simulate(float dt) {
    // A paused frame changes nothing, so a cycle start still pending waits for the first frame
    // that has time in it.
    if (dt <= 0) return;
    // Goes before emission, so particles born in this call are drawn once at age 0 instead of
    // starting a frame old.
    advanceParticles(dt);
    if (!emitting_) return;
    if (cycleStartPending_) {
        cycleStartPending_ = false;
        // The spans leave out their lower end, so (0, dt] would miss a burst at time 0; (-1, 0]
        // catches it, and the negative start keeps the steady rate out.
        emitOver(-1, 0);
    }
    // The floor keeps the loop below finite: with a duration of 0 each pass still takes 0.01 s off
    // `to`.
    float cycle = std::max(duration, 0.01f);
    float from = time_, to = time_ + dt;
    // One long frame may cross several cycle ends. With duration 1, time_ 0.9 and dt 0.3, a
    // looping system emits over (0.9, 1], fires the bursts at 0, then emits over (0, 0.2] and
    // leaves time_ at 0.2.
    while (emitting_ && to > cycle) {
        emitOver(from, cycle);
        if (!looping) {
            emitting_ = false;
            return;
        }
        from = 0;
        to -= cycle;
        emitOver(-1, 0);  // bursts at the start of the new cycle
    }
    emitOver(from, to);
    time_ = to;
}

// Bursts in (from, to] and the steady rate over the span.
void ParticleSystem::emitOver(float from, float to) {
    for (const ParticleBurst& b : bursts)
        if (b.time > from && b.time <= to) emit(b.count);
    if (rateOverTime <= 0 || to <= from || from < 0) return;
    // Whole particles are emitted and the fraction is carried on: at 10 per second and 60 frames
    // per second each frame adds about 0.167, so every sixth frame emits one.
    rateCarry_ += rateOverTime * (to - from);
    int n = static_cast<int>(rateCarry_ + 1e-4f);  // sums of frame times fall a hair short
    rateCarry_ -= static_cast<float>(n);
    emit(n);
}

// The object's world scale stretches the shape, but its rotation does not turn it; rotation enters
// through the heading in spawn().
Vec2 ParticleSystem::spawnOffset() const {
    Vec3 scale = transform()->lossyScale();
    switch (emitShape) {
        case EmitShape::Point:
            return {0, 0};
        case EmitShape::Circle: {
            float a = Random::range(0.0f, TWO_PI);
            // The square root makes up for outer rings holding more area: with radius 1 a draw of
            // 0.25 gives 0.5, the radius that encloses a quarter of the disc.
            float r = shapeRadius * std::sqrt(Random::value());  // even over the disc
            return {std::cos(a) * r * scale.x, std::sin(a) * r * scale.y};
        }
        case EmitShape::Box:
            return {Random::range(-0.5f, 0.5f) * shapeSize.x * scale.x,
                    Random::range(-0.5f, 0.5f) * shapeSize.y * scale.y};
    }
    return {0, 0};
}

void ParticleSystem::spawn() {
    // At the limit the newcomer is dropped and the old ones stay; it is not made up for later.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    p.position = transform()->position().xy() + spawnOffset();
    // Spread is centred on the direction: direction 90 and spread 70 on an unturned object give
    // headings from 55 to 125 degrees.
    float heading = (direction + transform()->eulerAngles().z + Random::range(-0.5f, 0.5f) * spread) * DEG2RAD;
    float speed = between(startSpeed);
    p.velocity = {std::cos(heading) * speed, std::sin(heading) * speed};
    // The floor keeps age / lifetime a valid division in colorAt() and draw().
    p.lifetime = std::max(between(startLifetime), 0.01f);
    p.size = between(startSize);
    p.rotation = between(startRotation);
    p.angularVelocity = between(angularVelocity);
    if (!palette.empty()) p.tint = palette[static_cast<size_t>(Random::range(0, static_cast<int>(palette.size())))];
    if (!spriteVariants.empty()) p.sprite = Random::range(0, static_cast<int>(spriteVariants.size()));
    // Shifts both sway and flutter, so the particles of one burst do not move in unison.
    p.phase = Random::range(0.0f, TWO_PI);
    particles_.push_back(p);
}

void ParticleSystem::advanceParticles(float dt) {
    // Exponential decay gives the same loss however time is sliced: drag 2 over half a second
    // keeps about 37% of the velocity in one step or in thirty.
    float keep = drag > 0 ? std::exp(-drag * dt) : 1.0f;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        // Added to the position and not to the velocity, so drag does not damp the sway and it
        // builds up no speed.
        if (swayAmplitude != 0) p.position.x += swayAmplitude * std::sin(TWO_PI * swayFrequency * p.age + p.phase) * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // remove_if keeps the survivors in order, so the drawing order of overlapping particles does
    // not jump when one dies.
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());
}

// With a peak the life is split into two legs, and the ease runs from 0 to 1 in each. For sizes
// {0.2, 0}, peak 1 at 0.3 and a linear ease, u = 0.15 gives 0.6 and u = 0.65 gives 0.5.
float ParticleSystem::sizeMultiplier(float u) const {
    u = clamp01(u);
    if (sizePeak < 0) return lerpf(sizeOverLife.x, sizeOverLife.y, evaluateEase(sizeEase, u));
    // Kept off 0 and 1 because both legs divide by their length.
    float peakAt = std::clamp(sizePeakTime, 0.001f, 0.999f);
    if (u < peakAt) return lerpf(sizeOverLife.x, sizePeak, evaluateEase(sizeEase, u / peakAt));
    return lerpf(sizePeak, sizeOverLife.y, evaluateEase(sizeEase, (u - peakAt) / (1 - peakAt)));
}

// The tint multiplies the blend, so a white startColor shows the palette entry unchanged and the
// alpha of endColor fades it.
Color ParticleSystem::colorAt(const Particle& p) const {
    float u = clamp01(p.age / p.lifetime);
    return multiply(p.tint, Color::lerp(startColor, endColor, evaluateEase(colorEase, u)));
}

// The absolute value makes the flake widest twice a turn: a frequency of 1.6 gives 3.2 wide
// moments per second.
float ParticleSystem::flutterWidth(const Particle& p) const {
    if (flutterFrequency <= 0) return 1;
    // A paper flake turning over: its width follows the cosine of its turn, never quite zero.
    return 0.2f + 0.8f * std::fabs(std::cos(TWO_PI * flutterFrequency * p.age + p.phase));
}

void ParticleSystem::draw(RenderContext& ctx) {
    // Depth is the object's current one, even for particles left behind by a moving emitter.
    float z = transform()->position().z;
    for (const Particle& p : particles_) {
        float size = p.size * sizeMultiplier(p.age / p.lifetime);
        Color c = colorAt(p);
        if (size <= 0 || c.a <= 0) continue;
        Vec3 at{p.position.x, p.position.y, z};
        const std::shared_ptr<Sprite>& s =
            spriteVariants.empty() ? sprite : spriteVariants[static_cast<size_t>(p.sprite)];
        float width = flutterWidth(p);
        if (s && s->width > 0 && s->height > 0) {
            // Scales the longer side to `size` and keeps the proportions: a sprite of 2 by 1 world
            // units at size 0.5 gets k = 0.25 and is drawn 0.5 by 0.25.
            float k = size / std::max(s->worldWidth(), s->worldHeight());
            ctx.drawSprite(s, at, p.rotation, {k * width, k}, c);
        } else if (shape == Shape::Square) {
            ctx.drawRect(at, {size * width, size}, p.rotation, c);
        } else {
            // A circle takes neither the rotation nor the flutter width.
            ctx.drawCircle(at, size / 2, c);
        }
    }
}

// Takes an object or a pair. Missing object keys count as zero, so {"count": 5} fires five at time
// 0. Anything else is reported and leaves dst as it was.
void FieldCodec<ParticleBurst>::load(ParticleBurst& dst, const FieldValue& j, LoadContext& ctx,
                                     const std::string& field) {
    if (j.is_object() && (!j.contains("time") || j["time"].is_number()) &&
        (!j.contains("count") || j["count"].is_number_integer())) {
        dst.time = j.contains("time") ? j["time"].get<float>() : 0.0f;
        dst.count = j.contains("count") ? j["count"].get<int>() : 0;
    } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number_integer()) {
        dst.time = j[0].get<float>();
        dst.count = j[1].get<int>();
    } else {
        ctx.error(field, "expected a burst {\"time\": seconds, \"count\": particles} or [seconds, particles]");
    }
}

void FieldCodec<ParticleSystem::EmitShape>::load(ParticleSystem::EmitShape& dst, const FieldValue& j,
                                                 LoadContext& ctx, const std::string& field) {
    loadNamedEnum(dst, j, ctx, field, {"Point", "Circle", "Box"});
}

void FieldCodec<ParticleSystem::Shape>::load(ParticleSystem::Shape& dst, const FieldValue& j, LoadContext& ctx,
                                             const std::string& field) {
    loadNamedEnum(dst, j, ctx, field, {"Circle", "Square"});
}

}  // namespace eng
