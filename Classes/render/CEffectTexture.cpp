#include "render/CEffectTexture.h"

#include "base/CCConsole.h"
#include "platform/CCImage.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

CEffectTexture::~CEffectTexture()
{
    unload();
}

int CEffectTexture::load(const char* fileName, unsigned filter, unsigned wrap)
{
    unload();
    // Names are kept to 127 bytes, as the reload buffers are.
    _fileName = std::string(fileName ? fileName : "").substr(0, 127);
    _filter = filter;
    _wrap = wrap;
    const bool premultiply = cocos2d::Image::isPNGPremultipliedAlphaEnabled();
    cocos2d::Image::setPNGPremultipliedAlphaEnabled(false);
    cocos2d::Texture2D* texture = cocos2d::TextureCache::getInstance()->addImage(_fileName);
    cocos2d::Image::setPNGPremultipliedAlphaEnabled(premultiply);
    if (!texture) {
        cocos2d::log("load effect texture error ! filename: %s\n", _fileName.c_str());
        return 1;
    }
    texture->retain();
    texture->setTexParameters({filter, filter, wrap, wrap});
    _texture = texture;
    _width = texture->getPixelsWide();
    _height = texture->getPixelsHigh();
    return 0;
}

void CEffectTexture::unload()
{
    if (!_texture)
        return;
    cocos2d::TextureCache::getInstance()->removeTexture(_texture);
    _texture->release();
    _texture = nullptr;
}
