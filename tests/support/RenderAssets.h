#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Pictures and wrappers made at test time, so tests need no checked-in binary assets.
namespace testassets {

struct Rgba {
    uint8_t r, g, b, a;
};
using PixelFn = std::function<Rgba(int x, int y)>;

// PNG (RGBA) or JPEG bytes of a width x height picture whose pixels come from `pixel`.
std::vector<unsigned char> pngBytes(int width, int height, const PixelFn& pixel);
std::vector<unsigned char> jpgBytes(int width, int height, const PixelFn& pixel);
// A picture of one colour.
std::vector<unsigned char> solidPng(int width, int height, Rgba colour);

std::vector<unsigned char> gzipBytes(const std::vector<unsigned char>& raw);
// CCZ: "CCZ!", zlib type, version 2, big-endian length, zlib stream.
std::vector<unsigned char> cczBytes(const std::vector<unsigned char>& raw);

// A folder under the build tree for this test process's files.
std::string scratchDir(const std::string& name);
void writeFile(const std::string& path, const std::vector<unsigned char>& bytes);
void writeText(const std::string& path, const std::string& text);

} // namespace testassets
