/*
 * Turns pixel data into a texture and keeps its size, format and sampling settings beside it.
 * Pictures go through initWithImage to initWithData, which validates, drops the previous contents
 * and then either uploads to GL or stores the bytes in `_pixels`. updateWithData later patches a
 * part of the result, so it needs an earlier initWithData. Binding and deletion go through the GL
 * state cache, which remembers the bound names.
 */
#include "renderer/CCTexture2D.h"
#include "renderer/CCPictureSizes.h"

#include <epoxy/gl.h>

#include <cstring>

#include "base/CCConsole.h"
#include "platform/CCImage.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCGLProgramCache.h"
#include "renderer/ccGLStateCache.h"

namespace cocos2d {

namespace {

Texture2D::PixelFormat g_defaultAlphaFormat = Texture2D::PixelFormat::RGBA8888;
// Shared by all textures. Compare it for change rather than count with it: one GL upload raises it
// twice, in initWithData and again in setTexParameters.
uint64_t g_textureGeneration = 0;

struct GLFormat {
    GLenum internalFormat;
    GLenum format;
};

// The default case serves RGBA8888: initWithData refuses every format that bytesPerPixel does not
// know, so no other format gets this far.
GLFormat glFormatOf(Texture2D::PixelFormat format)
{
    switch (format) {
    case Texture2D::PixelFormat::RGB888:
        return {GL_RGB, GL_RGB};
    case Texture2D::PixelFormat::AI88:
        return {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA};
    case Texture2D::PixelFormat::A8:
        return {GL_ALPHA, GL_ALPHA};
    case Texture2D::PixelFormat::I8:
        return {GL_LUMINANCE, GL_LUMINANCE};
    default:
        return {GL_RGBA, GL_RGBA};
    }
}

GLuint edgeForClamp(GLuint wrap)
{
    return wrap == GL_CLAMP ? GL_CLAMP_TO_EDGE : wrap;
}

} // namespace

Texture2D::Texture2D() : _texParams{GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE} {}

Texture2D::~Texture2D()
{
    releaseName();
}

uint64_t Texture2D::getContentGeneration()
{
    return g_textureGeneration;
}

// Deletes through the state cache so that the cached binding is forgotten too. GL may give the
// same number to a later texture, and a stale entry would make its first bind look redundant.
// Calling this again is harmless, since the name is then 0.
void Texture2D::releaseName()
{
    if (_name && isOpenGLBackend())
        GL::deleteTexture(_name);
    _name = 0;
}

// The 0 doubles as the "not supported" answer on which initWithData and updateWithData refuse to
// work. A texture never initialised has format NONE and is refused the same way.
int Texture2D::bytesPerPixel(PixelFormat format)
{
    switch (format) {
    case PixelFormat::RGBA8888:
        return 4;
    case PixelFormat::RGB888:
        return 3;
    case PixelFormat::AI88:
        return 2;
    case PixelFormat::A8:
    case PixelFormat::I8:
        return 1;
    default:
        return 0;
    }
}

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format)
{
    g_defaultAlphaFormat = format;
}

Texture2D::PixelFormat Texture2D::getDefaultAlphaPixelFormat()
{
    return g_defaultAlphaFormat;
}

bool Texture2D::initWithData(const void* data, ssize_t dataLen, PixelFormat pixelFormat, int pixelsWide, int pixelsHigh,
                             const Size& contentSize)
{
    int bpp = bytesPerPixel(pixelFormat);
    if (bpp == 0 || pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > Image::kMaxSide ||
        pixelsHigh > Image::kMaxSide) {
        log("Texture2D: cannot make a %dx%d texture of format %d", pixelsWide, pixelsHigh, int(pixelFormat));
        return false;
    }
    // Rows are expected tightly packed: a 5x2 RGB888 picture needs 5 * 2 * 3 = 30 bytes. Null data
    // skips the length check and gives a texture without supplied contents.
    size_t needed = size_t(pixelsWide) * pixelsHigh * bpp;
    if (data && dataLen < ssize_t(needed)) {
        log("Texture2D: %zd bytes given for a %dx%d texture that needs %zu", dataLen, pixelsWide, pixelsHigh, needed);
        return false;
    }
    // Nothing is changed before this point, so a call refused by the checks above leaves the old
    // texture usable.
    releaseName();
    ++g_textureGeneration;
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _contentSize = contentSize;
    _pixelFormat = pixelFormat;
    _pixels.clear();
    if (!isOpenGLBackend()) {
        // The size and format are already set here; `_pixels` stays empty, which updateWithData
        // takes as the sign that there is nothing to patch.
        if (picturesSizedOnly())
            return true;
        _pixels.assign(needed, 0);
        if (data)
            memcpy(_pixels.data(), data, needed);
        return true;
    }
    GLFormat gl = glFormatOf(pixelFormat);
    // The error flag tells only whether something failed since it was last read: an error an earlier draw left
    // behind would fail this texture. Read what is pending first, so the check below is about this upload.
    while (glGetError() != GL_NO_ERROR) {
    }
    // With an alignment of 4, GL rounds each source row up to a multiple of 4 bytes. An RGB888 row
    // of 5 pixels has 15 bytes, so GL would step 16 and skew the picture; only 4-byte pixels
    // always fit.
    glPixelStorei(GL_UNPACK_ALIGNMENT, bpp == 4 ? 4 : 1);
    glGenTextures(1, &_name);
    GL::bindTexture2D(_name);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(gl.internalFormat), pixelsWide, pixelsHigh, 0, gl.format, GL_UNSIGNED_BYTE,
                 data);
    // Parameters belong to the GL texture object, so a new name needs them again. GL's default
    // minifying filter expects mipmaps, and only level 0 is uploaded here.
    setTexParameters(_texParams);
    return glGetError() == GL_NO_ERROR;
}

bool Texture2D::initWithImage(Image* image)
{
    return initWithImage(image, PixelFormat::AUTO);
}

// The image's data is read as 4 bytes per pixel. RGB888 is the one format converted to; any other
// request, AUTO included, is uploaded as RGBA8888.
bool Texture2D::initWithImage(Image* image, PixelFormat format)
{
    if (!image || !image->getData()) {
        log("Texture2D: no picture to make a texture from");
        return false;
    }
    int w = image->getWidth(), h = image->getHeight();
    bool ok;
    if (format == PixelFormat::RGB888) {
        std::vector<unsigned char> rgb(size_t(w) * h * 3);
        const unsigned char* src = image->getData();
        // Drops the fourth byte of each pixel: pixel 2 is copied from byte 8 of the source to byte
        // 6 of the result.
        for (size_t i = 0, n = size_t(w) * h; i < n; ++i)
            memcpy(&rgb[i * 3], src + i * 4, 3);
        ok = initWithData(rgb.data(), ssize_t(rgb.size()), format, w, h, Size(float(w), float(h)));
    } else {
        ok = initWithData(image->getData(), image->getDataLen(), PixelFormat::RGBA8888, w, h, Size(float(w), float(h)));
    }
    _hasPremultipliedAlpha = image->hasPremultipliedAlpha();
    _filePath = image->getFilePath();
    return ok;
}

bool Texture2D::updateWithData(const void* data, int offsetX, int offsetY, int width, int height)
{
    int bpp = bytesPerPixel(_pixelFormat);
    if (!data || bpp == 0 || width <= 0 || height <= 0 || offsetX < 0 || offsetY < 0 || offsetX + width > _pixelsWide ||
        offsetY + height > _pixelsHigh) {
        log("Texture2D: update of %dx%d at (%d,%d) does not fit a %dx%d texture", width, height, offsetX, offsetY,
            _pixelsWide, _pixelsHigh);
        return false;
    }
    ++g_textureGeneration;
    if (!isOpenGLBackend()) {
        if (_pixels.empty())
            return true; // kept without pixels (picturesSizedOnly)
        const unsigned char* src = static_cast<const unsigned char*>(data);
        // The source rows are packed at the width of the update, the target rows at the width of
        // the texture. With 4-byte pixels, a texture 8 wide and an offset of (2,3), the first row
        // lands at (3 * 8 + 2) * 4 = byte 104.
        for (int row = 0; row < height; ++row)
            memcpy(&_pixels[(size_t(offsetY + row) * _pixelsWide + offsetX) * bpp], src + size_t(row) * width * bpp,
                   size_t(width) * bpp);
        return true;
    }
    if (!_name)
        return false;
    GL::bindTexture2D(_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, bpp == 4 ? 4 : 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, offsetX, offsetY, width, height, glFormatOf(_pixelFormat).format,
                    GL_UNSIGNED_BYTE, data);
    return true;
}

void Texture2D::setTexParameters(const TexParams& texParams)
{
    ++g_textureGeneration;
    _texParams = {texParams.minFilter, texParams.magFilter, edgeForClamp(texParams.wrapS),
                  edgeForClamp(texParams.wrapT)};
    // The values are stored even when there is no GL name yet; initWithData applies them once it
    // has made one.
    if (!_name || !isOpenGLBackend())
        return;
    GL::bindTexture2D(_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(_texParams.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(_texParams.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(_texParams.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(_texParams.wrapT));
}

void Texture2D::setAntiAliasTexParameters()
{
    setTexParameters({GL_LINEAR, GL_LINEAR, _texParams.wrapS, _texParams.wrapT});
}

void Texture2D::setAliasTexParameters()
{
    // The stored wraps are passed back in, so switching the filters leaves them as they were.
    setTexParameters({GL_NEAREST, GL_NEAREST, _texParams.wrapS, _texParams.wrapT});
}

GLProgram* Texture2D::getGLProgram() const
{
    return GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
}

std::string Texture2D::getDescription() const
{
    return "<Texture2D | Name = " + std::to_string(_name) + " | Dimensions = " + std::to_string(_pixelsWide) + " x " +
           std::to_string(_pixelsHigh) + ">";
}

} // namespace cocos2d
