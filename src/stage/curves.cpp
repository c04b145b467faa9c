#include "stage/curves.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace stage {

namespace {

template <class Key>
struct Span {
    const Key* from;
    const Key* to;
    float f;
};

// The two keys around t and how far t lies from the first to the second; both are the end
// key when t is outside the keys. `keys` is sorted by time and not empty.
template <class Key>
Span<Key> spanAt(const std::vector<Key>& keys, float t) {
    if (t <= keys.front().time) {
        return {&keys.front(), &keys.front(), 0};
    }
    if (t >= keys.back().time) {
        return {&keys.back(), &keys.back(), 0};
    }
    // The first key after t; the one before it lies at or before t, so the span is never
    // empty, even across a step.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float time, const Key& key) { return time < key.time; });
    const Key& to = *next;
    const Key& from = *(next - 1);
    return {&from, &to, (t - from.time) / (to.time - from.time)};
}

template <class Key>
std::vector<Key> sortedKeys(std::vector<Key> keys) {
    if (keys.empty()) {
        throw std::invalid_argument("a curve or gradient needs at least one key");
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    return keys;
}

float lerp(float a, float b, float f) {
    return a + (b - a) * f;
}

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

Curve::Curve(float value) : keys_{{0, value}} {}

Curve::Curve(std::vector<Key> keys) : keys_(sortedKeys(std::move(keys))) {}

float Curve::evaluate(float t) const {
    const auto span = spanAt(keys_, t);
    return lerp(span.from->value, span.to->value, span.f);
}

Gradient::Gradient(Color color) : colors_{{0, color}} {}

Gradient::Gradient(std::vector<Key> colors, Curve alpha)
    : colors_(sortedKeys(std::move(colors))), alpha_(std::move(alpha)) {}

Color Gradient::evaluate(float t) const {
    const auto span = spanAt(colors_, t);
    const Color a = span.from->color;
    const Color b = span.to->color;
    auto mix = [&](std::uint8_t x, std::uint8_t y) {
        return lerp(static_cast<float>(x), static_cast<float>(y), span.f);
    };
    return {channel(mix(a.r, b.r)), channel(mix(a.g, b.g)), channel(mix(a.b, b.b)),
            channel(mix(a.a, b.a) * alpha_.evaluate(t))};
}

}  // namespace stage
