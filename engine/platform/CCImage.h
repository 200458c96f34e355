#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>

#include "base/CCRef.h"

namespace cocos2d {

// A decoded picture: always 8-bit RGBA rows, top row first, whatever the file held.
class Image : public Ref {
public:
    enum class Format {
        JPG,
        PNG,
        TIFF,
        WEBP,
        PVR,
        ETC,
        S3TC,
        ATITC,
        TGA,
        RAW_DATA,
        // An application's own container, recognised only through the container hook.
        CONTAINER,
        UNKNOWN
    };

    // Recognises the application's container before every built-in test.
    using ContainerDetector = std::function<bool(const unsigned char* data, ssize_t length)>;
    // Opens a recognised container in place: returns false to fail the load at once; otherwise leaves the
    // inner picture at the start of the buffer and its length in `length`.
    using ContainerOpener = std::function<bool(unsigned char* data, ssize_t& length)>;

    Image();
    ~Image() override;

    // Reads the file through FileUtils and decodes it; a failure is logged with the path.
    bool initWithImageFile(const std::string& path);
    // Decodes PNG or JPEG data, inflating a CCZ or gzip wrapper first.
    bool initWithImageData(const unsigned char* data, ssize_t dataLen);
    // Adopts raw 8-bit pixels of 3 or 4 components (bitsPerComponent must be 8).
    bool initWithRawData(const unsigned char* data, ssize_t dataLen, int width, int height, int bitsPerComponent,
                         bool preMulti = false);

    unsigned char* getData() { return _data; }
    const unsigned char* getData() const { return _data; }
    ssize_t getDataLen() const { return _dataLen; }
    Format getFileType() const { return _fileType; }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    int getNumberOfMipmaps() const { return 1; }
    bool hasPremultipliedAlpha() const { return _hasPremultipliedAlpha; }
    bool hasAlpha() const { return _hasAlpha; }
    bool isCompressed() const { return false; }
    int getBitPerPixel() const { return 32; }
    const std::string& getFilePath() const { return _filePath; }

    // Multiplies the colour of each pixel by its alpha, as a decoded PNG's with alpha is (once only).
    void premultiplyAlpha();

    // Writes PNG (RGBA, or RGB when isToRGB) or JPEG, chosen by the extension.
    bool saveToFile(const std::string& filename, bool isToRGB = true);

    // Whether decoded PNG pixels with alpha get their colour multiplied by alpha (on by default).
    static void setPNGPremultipliedAlphaEnabled(bool enabled);
    static bool isPNGPremultipliedAlphaEnabled();

    // Installs (or with empty functions removes) the hook for the application's own container.
    static void setContainerHook(ContainerDetector detector, ContainerOpener opener);

    static bool isPng(const unsigned char* data, ssize_t dataLen);
    static bool isJpg(const unsigned char* data, ssize_t dataLen);
    static bool isCCZ(const unsigned char* data, ssize_t dataLen);
    static bool isGZip(const unsigned char* data, ssize_t dataLen);

    Format detectFormat(const unsigned char* data, ssize_t dataLen);

    // Largest picture side and inflated size accepted, so a hostile file cannot exhaust memory.
    static constexpr int kMaxSide = 16384;
    static constexpr size_t kMaxInflatedBytes = size_t(256) << 20;

protected:
    bool decodeWithSdl(const unsigned char* data, ssize_t dataLen);

    unsigned char* _data = nullptr;
    ssize_t _dataLen = 0;
    int _width = 0;
    int _height = 0;
    Format _fileType = Format::UNKNOWN;
    bool _hasPremultipliedAlpha = false;
    bool _hasAlpha = false;
    std::string _filePath;
};

} // namespace cocos2d
