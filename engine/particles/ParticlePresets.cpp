// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/particles/ParticlePresets.h"

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"

namespace eng {

namespace {

Color hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Missing art leaves the list shorter; with no sprite at all the particles are drawn as shapes.
std::vector<std::shared_ptr<Sprite>> sprites(std::initializer_list<const char*> paths) {
    std::vector<std::shared_ptr<Sprite>> out;
    for (const char* p : paths)
        if (auto s = Assets::instance().sprite(p)) out.push_back(s);
    return out;
}

}  // namespace

void ParticlePresets::sparkles(ParticleSystem& ps) {
    ps.duration = 0.6f;
    ps.looping = false;
    ps.rateOverTime = 0;
    ps.bursts = {{0.0f, 14}, {0.12f, 6}};
    ps.maxParticles = 100;
    ps.startLifetime = {0.55f, 0.9f};
    ps.startSpeed = {1.5f, 3.5f};
    ps.startSize = {0.28f, 0.5f};
    ps.startRotation = {0, 360};
    ps.angularVelocity = {-200, 200};
    ps.emitShape = ParticleSystem::EmitShape::Circle;
    ps.shapeRadius = 0.35f;
    ps.direction = 90;
    ps.spread = 360;
    ps.gravity = {0, -1.5f};
    ps.drag = 3.5f;  // a quick pop outwards that settles
    ps.swayAmplitude = 0;
    ps.flutterFrequency = 0;
    ps.sizeOverLife = {0.2f, 0};
    ps.sizePeak = 1;
    ps.sizePeakTime = 0.3f;
    ps.sizeEase = Ease::OutQuad;
    ps.startColor = Color::white();
    ps.endColor = {1, 1, 1, 0};
    ps.colorEase = Ease::InQuad;  // stays bright, fades at the end
    // Yellow stars with a few warm and white glints.
    ps.palette = {Color::white(), Color::white(), hex(0xFFE9C7), hex(0xFFF3BF)};
    ps.spriteVariants = sprites({"sprites/fx/star", "sprites/fx/star", "sprites/fx/sparkle"});
    ps.sprite = ps.spriteVariants.empty() ? nullptr : ps.spriteVariants.front();
    ps.shape = ParticleSystem::Shape::Circle;
    if (ps.spriteVariants.empty()) ps.palette = {hex(0xFFD43B), hex(0xFFA94D), Color::white()};
}

void ParticlePresets::confetti(ParticleSystem& ps) {
    ps.duration = 1.2f;
    ps.looping = false;
    ps.rateOverTime = 0;
    ps.bursts = {{0.0f, 70}, {0.3f, 40}};
    ps.maxParticles = 300;
    ps.startLifetime = {3.0f, 4.5f};
    ps.startSpeed = {7, 12};
    ps.startSize = {0.22f, 0.34f};
    ps.startRotation = {0, 360};
    ps.angularVelocity = {-300, 300};
    ps.emitShape = ParticleSystem::EmitShape::Box;
    ps.shapeSize = {3, 0.2f};
    ps.direction = 90;
    ps.spread = 70;
    ps.gravity = {0, -7};
    ps.drag = 1.3f;  // paper floats: falls at about gravity / drag
    ps.swayAmplitude = 1.4f;
    ps.swayFrequency = 0.9f;
    ps.flutterFrequency = 1.6f;
    ps.sizeOverLife = {1, 1};
    ps.sizePeak = -1;
    ps.sizeEase = Ease::Linear;
    ps.startColor = Color::white();
    ps.endColor = {1, 1, 1, 0};
    ps.colorEase = Ease::InQuad;
    // The bright accents of the art direction: red, orange, yellow, green, teal, blue, violet, pink.
    ps.palette = {hex(0xFF6B6B), hex(0xFFA94D), hex(0xFFD43B), hex(0x69DB7C),
                  hex(0x38D9A9), hex(0x4DABF7), hex(0x9775FA), hex(0xF783AC)};
    ps.spriteVariants =
        sprites({"sprites/fx/confetti_0", "sprites/fx/confetti_1", "sprites/fx/confetti_2", "sprites/fx/confetti_3"});
    ps.sprite = nullptr;
    ps.shape = ParticleSystem::Shape::Square;
}

}  // namespace eng
