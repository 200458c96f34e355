/*
 * Keeps one engine texture referenced together with its filter and wrap modes, taken either from
 * the texture cache by name or from a caller. Both ways drop the texture held before and end in
 * hold, which adds a reference. unload reads _adopted to know which references to give back, so it
 * has to run before that flag changes.
 */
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
    // A second load would otherwise leak the texture held.
    unload();
    _adopted = false;
    _fileName = fileName ? fileName : "";
    _filter = filter;
    _wrap = wrap;
    // The switch is global to the engine's Image class, so the earlier value goes back right after
    // the load, whether it succeeded or not.
    const bool premultiply = cocos2d::Image::isPNGPremultipliedAlphaEnabled();
    cocos2d::Image::setPNGPremultipliedAlphaEnabled(false);
    cocos2d::Texture2D* texture = cocos2d::TextureCache::getInstance()->addImage(_fileName);
    cocos2d::Image::setPNGPremultipliedAlphaEnabled(premultiply);
    if (!texture) {
        cocos2d::log("load effect texture error ! filename: %s\n", _fileName.c_str());
        return 1;
    }
    hold(texture);
    return 0;
}

int CEffectTexture::initWithTexture(cocos2d::Texture2D* texture, unsigned filter, unsigned wrap)
{
    if (!texture)
        return 1;
    unload();
    _filter = filter;
    _wrap = wrap;
    _adopted = true;
    _fileName.clear();
    hold(texture);
    return 0;
}

void CEffectTexture::hold(cocos2d::Texture2D* texture)
{
    texture->retain();
    texture->setTexParameters({_filter, _filter, _wrap, _wrap});
    _texture = texture;
    _width = texture->getPixelsWide();
    _height = texture->getPixelsHigh();
}

int CEffectTexture::unload()
{
    if (!_texture)
        return 0;
    cocos2d::Texture2D* texture = _texture;
    _texture = nullptr;
    if (_adopted) {
        // One release is for the caller's reference taken over in initWithTexture, the other for
        // the one added by hold.
        texture->release();
        texture->release();
        return 0;
    }
    // The cache's own reference goes with the entry; ours last.
    cocos2d::TextureCache::getInstance()->removeTexture(texture);
    texture->release();
    return 0;
}

int CEffectTexture::reload()
{
    // load writes _fileName while using its argument, so it gets a copy instead of the member's
    // own buffer.
    const std::string name = _fileName;
    return load(name.c_str(), _filter, _wrap);
}
