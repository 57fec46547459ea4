// Reads typed values off the fuzz bytes, front to back; past the end every
// byte reads as zero, so that any input, however short, decodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class TFuzzInput {
public:
    TFuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    uint16_t Uint16()
    {
        const uint16_t low = Byte();
        return static_cast<uint16_t>(low | (Byte() << 8));
    }

    int32_t Int32()
    {
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<uint32_t>(Byte()) << (8 * i);
        return static_cast<int32_t>(bits);
    }

    // A count: mostly small, as typed, sometimes any 32-bit value.
    int32_t Count() { return (Byte() & 1) == 0 ? Byte() : Int32(); }

    // Any 80-bit pattern, NaNs, infinities and the encodings no arithmetic
    // produces (unnormals, pseudo-denormals) included.
    long double AnyExtended()
    {
        uint8_t bytes[sizeof(long double)] = {};
        for (size_t i = 0; i < 10; ++i)
            bytes[i] = Byte();
        long double value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    // A finite value as a typed number can give. A selector byte chooses
    // between a value with two decimals of the size a student types (most
    // layouts need those to get anywhere) and any finite extended value,
    // denormals and the extremes of the range included.
    long double FiniteExtended()
    {
        if ((Byte() & 1) == 0) {
            const auto hundredths = static_cast<int16_t>(Uint16());
            return static_cast<long double>(hundredths) / 100.0L;
        }
        uint64_t fraction = 0;
        for (int i = 0; i < 8; ++i)
            fraction |= static_cast<uint64_t>(Byte()) << (8 * i);
        const uint16_t signAndExponent = Uint16();
        uint16_t exponent = signAndExponent & 0x7FFF;
        if (exponent == 0x7FFF) // infinities and NaNs: the largest finite exponent instead
            exponent = 0x7FFE;
        // The explicit integer bit of the canonical encoding: set unless denormal.
        fraction = exponent == 0 ? fraction & ~(uint64_t{1} << 63) : fraction | (uint64_t{1} << 63);
        uint8_t bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &fraction, 8);
        const uint16_t top = static_cast<uint16_t>((signAndExponent & 0x8000) | exponent);
        std::memcpy(bytes + 8, &top, 2);
        long double value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};
