#include "RenderAssets.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <zlib.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <stdexcept>
#include "BuildPaths.h"

namespace testassets {

namespace {

std::vector<unsigned char> readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::vector<unsigned char> encode(int width, int height, const PixelFn& pixel, bool jpg)
{
    std::vector<Rgba> pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[size_t(y) * width + x] = pixel(x, y);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    std::string path = scratchDir("encoded") + (jpg ? "/p.jpg" : "/p.png");
    int rc = jpg ? IMG_SaveJPG(surface, path.c_str(), 95) : IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0)
        throw std::runtime_error("cannot encode a test picture");
    return readAll(path);
}

} // namespace

std::vector<unsigned char> pngBytes(int width, int height, const PixelFn& pixel)
{
    return encode(width, height, pixel, false);
}

std::vector<unsigned char> jpgBytes(int width, int height, const PixelFn& pixel)
{
    return encode(width, height, pixel, true);
}

std::vector<unsigned char> solidPng(int width, int height, Rgba colour)
{
    return pngBytes(width, height, [colour](int, int) { return colour; });
}

std::vector<unsigned char> gzipBytes(const std::vector<unsigned char>& raw)
{
    z_stream s{};
    deflateInit2(&s, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::vector<unsigned char> out(deflateBound(&s, uLong(raw.size())) + 32);
    s.next_in = const_cast<unsigned char*>(raw.data());
    s.avail_in = uInt(raw.size());
    s.next_out = out.data();
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

std::vector<unsigned char> cczBytes(const std::vector<unsigned char>& raw)
{
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<unsigned char> packed(size);
    compress(packed.data(), &size, raw.data(), uLong(raw.size()));
    packed.resize(size);
    uint32_t len = uint32_t(raw.size());
    std::vector<unsigned char> out = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(len >> shift));
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

std::string scratchDir(const std::string& name)
{
    // Per process: ctest runs tests side by side, and two of them writing one file read each other's bytes.
    std::filesystem::path dir =
        std::filesystem::path(VARKELM_BINARY_DIR) / "test_scratch" / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

void writeFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace testassets
