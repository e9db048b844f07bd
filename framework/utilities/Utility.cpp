/*
 * Reads the clock, the engine's input and a camera's extents, and computes weighted picks and
 * angles. Apart from the generator in DefaultRandom, nothing here is kept between calls. The angle
 * helpers build on each other: Vector3AngleWith180 gives the unsigned angle, AngleDir its side,
 * and Vector3AngleWith360 joins the two.
 */
#include "framework/utilities/Utility.h"

#include <chrono>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"

namespace Quillfen {

double Utility::SystemTimeInMilliseconds() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}

engine::Vector2 Utility::MousePosition() {
    const engine::Input& input = engine::Engine::Current().input;
    return input.PrimaryHeld() || input.PrimaryUp() ? input.PrimaryPosition() : engine::Vector2{};
}

bool Utility::MouseDown() {
    return engine::Engine::Current().input.PrimaryDown();
}

bool Utility::MouseUp() {
    return engine::Engine::Current().input.PrimaryUp();
}

float Utility::WorldWidth(const engine::Camera& cam) {
    // The orthographic size is half the visible height, so a size of 5 at aspect 0.5 is 10 high
    // and 5 wide.
    return 2 * cam.orthographicSize * cam.aspect();
}

float Utility::WorldHeight(const engine::Camera& cam) {
    return 2 * cam.orthographicSize;
}

std::mt19937& Utility::DefaultRandom() {
    // Seeded on the first call; later calls continue the same sequence.
    static std::mt19937 random{std::random_device{}()};
    return random;
}

int Utility::ChooseWith(std::span<const float> probs, float s) {
    // Takes each weight off s until s falls below one. For weights 1, 2, 1 and s = 2.5, the first
    // leaves 1.5, which is below 2, so index 1 is returned. The strict comparison makes the loop
    // pass over a zero weight even when s is 0.
    for (size_t j = 0; j < probs.size(); ++j) {
        if (s < probs[j])
            return static_cast<int>(j);
        s -= probs[j];
    }
    return static_cast<int>(probs.size()) - 1;
}

float Utility::Vector3AngleWith180(engine::Vector3 a, engine::Vector3 b) {
    const float lengths = a.Magnitude() * b.Magnitude();
    if (lengths <= 0)
        return 0;
    // Rounding can push the ratio just past 1 or -1, where acos would return NaN.
    const float cosine = std::clamp(engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

int Utility::AngleDir(engine::Vector3 fwd, engine::Vector3 targetDir, engine::Vector3 up) {
    const float dir = engine::Vector3::Dot(engine::Vector3::Cross(fwd, targetDir), up);
    if (dir > 0)
        return 1;
    if (dir < 0)
        return -1;
    return 0;
}

float Utility::Vector3AngleWith360(engine::Vector3 a, engine::Vector3 b) {
    float angle = Vector3AngleWith180(a, b);
    // An angle of 90 on the negative side becomes 270.
    if (AngleDir(a, b, {0, 1, 0}) == -1)
        angle = 360 - angle;
    // A result within a hair of a full turn folds back to about 0, so nearly equal directions do
    // not read as 360.
    if (angle > 359.9999f)
        angle -= 360;
    return angle;
}

bool Utility::IsFront(engine::Vector3 p1, engine::Vector3 p2) {
    return Vector3AngleWith180(p1, p2) <= 90;
}

}  // namespace Quillfen
