// The engine's colour: one packed 32-bit RGBA value, red in the low byte and
// alpha in the high byte, which is also the byte order of every texture pixel
// in memory (R, G, B, A), so pixel buffers upload to OpenGL as they are.
#pragma once

#include <cstdint>

namespace tessil {

class Color {
public:
    constexpr Color() = default;
    constexpr Color(std::uint32_t value) : value_(value) {}
    constexpr Color(int r, int g, int b, int a = 255)
        : value_(byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24) {}

    constexpr int red() const { return value_ & 0xFF; }
    constexpr int green() const { return (value_ >> 8) & 0xFF; }
    constexpr int blue() const { return (value_ >> 16) & 0xFF; }
    constexpr int alpha() const { return value_ >> 24; }
    constexpr std::uint32_t value() const { return value_; }

    // Opaque white doubles as "no tint".
    constexpr bool isNone() const { return value_ == NONE; }

    // Channel by channel (a * b) >> 8: cheap, and 255 * 255 gives 254.
    constexpr Color modulate(Color other) const {
        return Color((red() * other.red()) >> 8, (green() * other.green()) >> 8, (blue() * other.blue()) >> 8,
                     (alpha() * other.alpha()) >> 8);
    }

    constexpr bool operator==(Color other) const { return value_ == other.value_; }
    constexpr bool operator!=(Color other) const { return value_ != other.value_; }

    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;

private:
    static constexpr std::uint32_t byte(int channel) { return static_cast<std::uint32_t>(channel) & 0xFFu; }
    std::uint32_t value_ = 0;
};

}  // namespace tessil
