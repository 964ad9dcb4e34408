// The checksum of the game's own files (the record's lines, the coach's table): 32-bit FNV-1a.
#pragma once

#include <cstdint>
#include <string_view>

constexpr uint32_t fnv1a(std::string_view bytes) {
    uint32_t hash = 2166136261u;
    for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}
