// Little-endian (and, for the reply-port word, big-endian) fields at fixed offsets of a byte buffer.
#pragma once

#include <cstdint>

namespace lanpost {

inline void PutU16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

inline void PutU32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline void PutU32BigEndian(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * (3 - i)));
}

inline uint16_t GetU16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | (at[1] << 8)); }

inline uint32_t GetU32(const uint8_t* at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}

inline uint32_t GetU32BigEndian(const uint8_t* at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | at[i];
    return value;
}

}  // namespace lanpost
