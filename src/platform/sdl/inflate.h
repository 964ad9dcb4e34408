// A small gzip reader (deflate, checked by CRC-32 and length) for the console font files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sdl {

// Unpacks a whole gzip file (one member) into `out`. False with a short reason in `error` when the
// data is not gzip, is damaged or truncated, or would unpack to more than `limit` bytes.
bool gunzip(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, std::string& error,
            size_t limit = 1 << 22);

// A raw deflate stream into `out` (appended); `used` gets the number of input bytes consumed.
bool inflateRaw(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t limit, size_t& used,
                std::string& error);

uint32_t crc32(const uint8_t* data, size_t size);

}  // namespace sdl
