#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

#include "base/CCRef.h"
#include "math/CCGeometry.h"
#include "renderer/CCGLTypes.h"

namespace cocos2d {

class Image;
class GLProgram;

// A picture in video memory. On the null backend it keeps its pixels in memory instead, so sizes, formats and
// sub-rectangle updates behave the same without a GL context.
class Texture2D : public Ref {
public:
    // Grows whenever any texture's pixels or sampling change: a frame drawn before and one drawn after may
    // differ even when their commands are the same.
    static uint64_t getContentGeneration();

    enum class PixelFormat {
        AUTO,
        BGRA8888,
        RGBA8888,
        RGB888,
        RGB565,
        A8,
        I8,
        AI88,
        RGBA4444,
        RGB5A1,
        DEFAULT = AUTO,
        NONE = -1
    };

    struct TexParams {
        GLuint minFilter;
        GLuint magFilter;
        GLuint wrapS;
        GLuint wrapT;
    };

    Texture2D();
    ~Texture2D() override;

    // Bytes per pixel of the formats that can be uploaded (RGBA8888, RGB888, AI88, A8, I8); 0 for others.
    static int bytesPerPixel(PixelFormat format);

    bool initWithData(const void* data, ssize_t dataLen, PixelFormat pixelFormat, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);
    bool initWithImage(Image* image);
    bool initWithImage(Image* image, PixelFormat format);
    // Replaces a sub-rectangle (origin top left, in pixels) with rows of the texture's own pixel format.
    bool updateWithData(const void* data, int offsetX, int offsetY, int width, int height);

    // Filters and wraps are GL enums; GL_CLAMP (which would sample the border colour) means clamp to edge.
    void setTexParameters(const TexParams& texParams);
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    const TexParams& getTexParams() const { return _texParams; }

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    GLuint getName() const { return _name; }
    Size getContentSize() const { return _contentSize; }
    const Size& getContentSizeInPixels() const { return _contentSize; }
    PixelFormat getPixelFormat() const { return _pixelFormat; }
    bool hasPremultipliedAlpha() const { return _hasPremultipliedAlpha; }
    void setPremultipliedAlpha(bool premultiplied) { _hasPremultipliedAlpha = premultiplied; }
    GLfloat getMaxS() const { return 1.0f; }
    GLfloat getMaxT() const { return 1.0f; }
    GLProgram* getGLProgram() const;
    const std::string& getPath() const { return _filePath; }
    void setPath(const std::string& path) { _filePath = path; }

    // The null backend's copy of the pixels (empty on the GL backend).
    const std::vector<unsigned char>& getPixelData() const { return _pixels; }

    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat getDefaultAlphaPixelFormat();

    std::string getDescription() const;

private:
    void releaseName();

    GLuint _name = 0;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    Size _contentSize;
    PixelFormat _pixelFormat = PixelFormat::NONE;
    bool _hasPremultipliedAlpha = false;
    TexParams _texParams;
    std::string _filePath;
    std::vector<unsigned char> _pixels;
};

} // namespace cocos2d
