#include "platform/CCImage.h"
#include "renderer/CCPictureSizes.h"

#include "platform/CCFileCalls.h"
#include "platform/CCFileUtils.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <zlib.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "base/CCConsole.h"

namespace cocos2d {

namespace {

std::atomic<bool> g_pngPremultiply{true};

struct ContainerHook {
    std::mutex mutex;
    Image::ContainerDetector detector;
    Image::ContainerOpener opener;
};

ContainerHook& containerHook()
{
    static ContainerHook hook;
    return hook;
}

uint32_t readBigEndian32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Inflates a zlib or gzip stream; `windowBits` 15 + 32 detects either header. The output is bounded so a
// small hostile file cannot ask for gigabytes, and it grows with what the stream really gives: a header that
// claims a huge length over a few bytes of data must not make us clear a huge buffer first.
bool inflateStream(const unsigned char* in, size_t inLen, int windowBits, size_t expected,
                   std::vector<unsigned char>& out)
{
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return false;
    const size_t limit = expected > 0 ? std::min(expected, Image::kMaxInflatedBytes) : Image::kMaxInflatedBytes;
    out.resize(std::min(limit, std::max<size_t>(inLen * 4, 4096)));
    stream.next_in = const_cast<unsigned char*>(in);
    stream.avail_in = static_cast<uInt>(inLen);
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.total_out == out.size()) {
            if (out.size() >= limit) {
                // A stream that goes on past its stated (or our) limit is refused; one that ends exactly
                // there is detected by the next inflate call answering Z_STREAM_END with no room needed.
                unsigned char probe = 0;
                stream.next_out = &probe;
                stream.avail_out = 1;
                status = inflate(&stream, Z_NO_FLUSH);
                if (status != Z_STREAM_END || stream.avail_out == 0)
                    status = Z_MEM_ERROR;
                stream.total_out = out.size();
                break;
            }
            out.resize(std::min(out.size() * 2, limit));
        }
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;
        if (status == Z_BUF_ERROR)
            status = Z_OK;
    }
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

// CCZ: "CCZ!", compression type (0 = zlib), version, reserved, uncompressed length; all big-endian.
bool inflateCCZ(const unsigned char* data, size_t len, std::vector<unsigned char>& out)
{
    if (len < 16)
        return false;
    unsigned type = (unsigned(data[4]) << 8) | data[5];
    unsigned version = (unsigned(data[6]) << 8) | data[7];
    uint32_t expected = readBigEndian32(data + 12);
    if (data[3] != '!' || type != 0 || version > 2 || expected == 0 || expected > Image::kMaxInflatedBytes) {
        log("Image: unsupported CCZ header (type %u, version %u)", type, version);
        return false;
    }
    if (!inflateStream(data + 16, len - 16, 15, expected, out) || out.size() != expected) {
        log("Image: CCZ data is corrupt");
        return false;
    }
    return true;
}

// Unwraps a CCZ or gzip buffer into `holder`; returns the picture bytes to decode.
bool unwrapCompressed(const unsigned char*& data, ssize_t& len, std::vector<unsigned char>& holder)
{
    if (Image::isCCZ(data, len)) {
        if (!inflateCCZ(data, size_t(len), holder))
            return false;
    } else if (Image::isGZip(data, len)) {
        if (!inflateStream(data, size_t(len), 15 + 32, 0, holder)) {
            log("Image: gzip data is corrupt");
            return false;
        }
    } else {
        return true;
    }
    data = holder.data();
    len = ssize_t(holder.size());
    return true;
}

void premultiplyPixel(unsigned char* p)
{
    unsigned a = p[3];
    if (a == 255)
        return;
    p[0] = static_cast<unsigned char>((p[0] * a + 127) / 255);
    p[1] = static_cast<unsigned char>((p[1] * a + 127) / 255);
    p[2] = static_cast<unsigned char>((p[2] * a + 127) / 255);
}

void premultiply(unsigned char* pixels, size_t count)
{
    // Most pixels of a picture (all of a frame read back from the screen) are opaque: they stay as they are,
    // and a run of eight of them is passed over in one test.
    static const unsigned char kOpaquePair[8] = {0, 0, 0, 255, 0, 0, 0, 255};
    uint64_t alphas = 0;
    std::memcpy(&alphas, kOpaquePair, sizeof alphas);
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t words[4];
        std::memcpy(words, pixels + i * 4, sizeof words);
        if ((words[0] & words[1] & words[2] & words[3] & alphas) == alphas)
            continue;
        for (size_t k = i; k < i + 8; ++k)
            premultiplyPixel(pixels + k * 4);
    }
    for (; i < count; ++i)
        premultiplyPixel(pixels + i * 4);
}

bool surfaceHasAlpha(SDL_Surface* surface)
{
    if (surface->format->Amask != 0)
        return true;
    if (SDL_HasColorKey(surface))
        return true;
    if (surface->format->palette) {
        const SDL_Palette* pal = surface->format->palette;
        for (int i = 0; i < pal->ncolors; ++i)
            if (pal->colors[i].a != 255)
                return true;
    }
    return false;
}

} // namespace

Image::Image() = default;

Image::~Image()
{
    free(_data);
}

void Image::setPNGPremultipliedAlphaEnabled(bool enabled)
{
    g_pngPremultiply = enabled;
}

bool Image::isPNGPremultipliedAlphaEnabled()
{
    return g_pngPremultiply;
}

void Image::setContainerHook(ContainerDetector detector, ContainerOpener opener)
{
    ContainerHook& hook = containerHook();
    std::lock_guard<std::mutex> lock(hook.mutex);
    hook.detector = std::move(detector);
    hook.opener = std::move(opener);
}

bool Image::isPng(const unsigned char* data, ssize_t dataLen)
{
    static const unsigned char signature[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    return dataLen >= 8 && memcmp(data, signature, 8) == 0;
}

bool Image::isJpg(const unsigned char* data, ssize_t dataLen)
{
    return dataLen > 4 && data[0] == 0xFF && data[1] == 0xD8;
}

bool Image::isCCZ(const unsigned char* data, ssize_t dataLen)
{
    return dataLen >= 16 && data[0] == 'C' && data[1] == 'C' && data[2] == 'Z' && (data[3] == '!' || data[3] == 'p');
}

bool Image::isGZip(const unsigned char* data, ssize_t dataLen)
{
    return dataLen > 2 && data[0] == 0x1F && data[1] == 0x8B;
}

Image::Format Image::detectFormat(const unsigned char* data, ssize_t dataLen)
{
    {
        ContainerHook& hook = containerHook();
        std::lock_guard<std::mutex> lock(hook.mutex);
        if (hook.detector && hook.detector(data, dataLen))
            return Format::CONTAINER;
    }
    if (isPng(data, dataLen))
        return Format::PNG;
    if (isJpg(data, dataLen))
        return Format::JPG;
    return Format::UNKNOWN;
}

bool Image::initWithImageFile(const std::string& path)
{
    _filePath = path;
    // Pictures are named relative to the data folders, like every other file the game reads.
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) fullPath = path;
    std::vector<char> bytes;
    std::string why;
    if (!readRegularFile(fullPath, bytes, why)) {
        logWarning("Image: cannot read \"%s\": %s", path.c_str(), why.c_str());
        return false;
    }
    if (bytes.empty()) {
        logWarning("Image: cannot read \"%s\": the file is empty", path.c_str());
        return false;
    }
    if (!initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), ssize_t(bytes.size()))) {
        logWarning("Image: cannot decode \"%s\"", path.c_str());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const unsigned char* data, ssize_t dataLen)
{
    if (!data || dataLen <= 0)
        return false;
    std::vector<unsigned char> inflated;
    if (!unwrapCompressed(data, dataLen, inflated))
        return false;
    _fileType = detectFormat(data, dataLen);
    if (_fileType == Format::CONTAINER) {
        ContainerOpener opener;
        {
            ContainerHook& hook = containerHook();
            std::lock_guard<std::mutex> lock(hook.mutex);
            opener = hook.opener;
        }
        // The opener works in place, so the bytes must be our own copy.
        std::vector<unsigned char> body;
        if (inflated.empty()) {
            body.assign(data, data + dataLen);
        } else {
            body.swap(inflated);
        }
        ssize_t bodyLen = ssize_t(body.size());
        if (!opener || !opener(body.data(), bodyLen) || bodyLen <= 0 || bodyLen > ssize_t(body.size()))
            return false;
        body.resize(size_t(bodyLen));
        inflated.swap(body);
        data = inflated.data();
        dataLen = bodyLen;
        std::vector<unsigned char> inner;
        if (!unwrapCompressed(data, dataLen, inner))
            return false;
        if (!inner.empty())
            inflated.swap(inner);
        data = inflated.data();
        dataLen = ssize_t(inflated.size());
        _fileType = detectFormat(data, dataLen);
    }
    if (_fileType != Format::PNG && _fileType != Format::JPG)
        return false;
    return decodeWithSdl(data, dataLen);
}

namespace {

// The picture's stated size, read from its header before any decoder sees it, so that a few bytes claiming a
// huge picture are refused without the decoder allocating it first. Answers false when no size is found.
bool pngStatedSize(const unsigned char* data, ssize_t len, uint32_t& width, uint32_t& height)
{
    if (len < 24 || memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    width = readBigEndian32(data + 16);
    height = readBigEndian32(data + 20);
    return true;
}

// The decoder does not stop at the end of a memory buffer: a chunk claiming a gigabyte has it check-summing a
// gigabyte of nothing. Every chunk up to IEND must lie within the data, and the first must be the header.
bool pngChunksFit(const unsigned char* data, ssize_t len)
{
    size_t at = 8;
    const size_t size = size_t(len);
    bool first = true;
    while (at + 12 <= size) {
        size_t length = readBigEndian32(data + at);
        if (length > size - at - 12)
            return false;
        const unsigned char* name = data + at + 4;
        if (first && memcmp(name, "IHDR", 4) != 0)
            return false;
        first = false;
        if (memcmp(name, "IEND", 4) == 0)
            return true;
        at += 12 + length;
    }
    // No IEND: a cut file; let the decoder refuse it, since every chunk it will read lies within the data.
    return !first;
}

bool jpgStatedSize(const unsigned char* data, ssize_t len, uint32_t& width, uint32_t& height)
{
    ssize_t at = 2;
    while (at + 9 <= len) {
        if (data[at] != 0xFF)
            return false;
        unsigned marker = data[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            height = (uint32_t(data[at + 5]) << 8) | data[at + 6];
            width = (uint32_t(data[at + 7]) << 8) | data[at + 8];
            return true;
        }
        size_t segment = (size_t(data[at + 2]) << 8) | data[at + 3];
        if (segment < 2)
            return false;
        at += 2 + ssize_t(segment);
    }
    return false;
}

} // namespace

namespace {

// Set while readPictureSize reads a picture: the decode stops at the stated size.
thread_local bool t_statedSizeOnly = false;

} // namespace

bool readPictureSize(const std::string& path, int& width, int& height)
{
    Image image;
    t_statedSizeOnly = true;
    const bool read = image.initWithImageFile(path);
    t_statedSizeOnly = false;
    width = image.getWidth();
    height = image.getHeight();
    return read && width > 0 && height > 0;
}

bool Image::decodeWithSdl(const unsigned char* data, ssize_t dataLen)
{
    if (_fileType == Format::PNG && !pngChunksFit(data, dataLen)) {
        log("Image: PNG chunks run past the end of the data");
        return false;
    }
    uint32_t statedWidth = 0;
    uint32_t statedHeight = 0;
    bool stated = _fileType == Format::PNG ? pngStatedSize(data, dataLen, statedWidth, statedHeight)
                                           : jpgStatedSize(data, dataLen, statedWidth, statedHeight);
    // The largest picture the game draws is far below this; the bound keeps a decoded picture and its converted
    // copy within a few hundred megabytes.
    constexpr uint64_t kMaxStatedPixels = uint64_t(8192) * 8192;
    if (stated && (statedWidth > uint32_t(kMaxSide) || statedHeight > uint32_t(kMaxSide) ||
                   uint64_t(statedWidth) * statedHeight > kMaxStatedPixels)) {
        log("Image: picture of %ux%u is too large", statedWidth, statedHeight);
        return false;
    }
    if (t_statedSizeOnly) {
        _width = int(statedWidth);
        _height = int(statedHeight);
        return stated;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(dataLen));
    if (!rw)
        return false;
    SDL_Surface* surface = _fileType == Format::PNG ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!surface)
        return false;
    bool alpha = surfaceHasAlpha(surface);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba)
        return false;
    bool ok = rgba->w > 0 && rgba->h > 0 && rgba->w <= kMaxSide && rgba->h <= kMaxSide;
    if (ok) {
        free(_data);
        _width = rgba->w;
        _height = rgba->h;
        _dataLen = ssize_t(_width) * _height * 4;
        _data = static_cast<unsigned char*>(malloc(size_t(_dataLen)));
        SDL_LockSurface(rgba);
        for (int y = 0; y < _height; ++y)
            memcpy(_data + size_t(y) * _width * 4, static_cast<unsigned char*>(rgba->pixels) + size_t(y) * rgba->pitch,
                   size_t(_width) * 4);
        SDL_UnlockSurface(rgba);
        _hasAlpha = alpha;
        _hasPremultipliedAlpha = false;
        if (alpha && _fileType == Format::PNG && g_pngPremultiply)
            premultiplyAlpha();
    }
    SDL_FreeSurface(rgba);
    return ok;
}

void Image::premultiplyAlpha()
{
    if (_hasPremultipliedAlpha || !_data)
        return;
    premultiply(_data, size_t(_width) * _height);
    _hasPremultipliedAlpha = true;
}

bool Image::initWithRawData(const unsigned char* data, ssize_t dataLen, int width, int height, int bitsPerComponent,
                            bool preMulti)
{
    if (!data || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || bitsPerComponent != 8)
        return false;
    size_t pixels = size_t(width) * height;
    bool rgb = dataLen == ssize_t(pixels * 3);
    if (!rgb && dataLen < ssize_t(pixels * 4))
        return false;
    free(_data);
    _width = width;
    _height = height;
    _dataLen = ssize_t(pixels * 4);
    _data = static_cast<unsigned char*>(malloc(pixels * 4));
    if (rgb) {
        for (size_t i = 0; i < pixels; ++i) {
            memcpy(_data + i * 4, data + i * 3, 3);
            _data[i * 4 + 3] = 255;
        }
    } else {
        memcpy(_data, data, pixels * 4);
    }
    _fileType = Format::RAW_DATA;
    _hasAlpha = !rgb;
    _hasPremultipliedAlpha = preMulti;
    return true;
}

bool Image::saveToFile(const std::string& filename, bool isToRGB)
{
    if (!_data || _width <= 0)
        return false;
    std::string lower = filename;
    for (char& c : lower)
        c = char(tolower(static_cast<unsigned char>(c)));
    bool jpg = lower.size() > 4 && (lower.ends_with(".jpg") || lower.ends_with(".jpeg"));
    bool png = lower.ends_with(".png");
    if (!jpg && !png) {
        log("Image: cannot save \"%s\": only .png and .jpg are written", filename.c_str());
        return false;
    }
    bool toRGB = jpg || isToRGB;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(_data, _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    SDL_Surface* toWrite = toRGB ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0) : surface;
    int rc = -1;
    if (toWrite)
        rc = jpg ? IMG_SaveJPG(toWrite, filename.c_str(), 90) : IMG_SavePNG(toWrite, filename.c_str());
    if (toWrite && toWrite != surface)
        SDL_FreeSurface(toWrite);
    SDL_FreeSurface(surface);
    if (rc != 0)
        log("Image: cannot save \"%s\": %s", filename.c_str(), SDL_GetError());
    return rc == 0;
}

} // namespace cocos2d
