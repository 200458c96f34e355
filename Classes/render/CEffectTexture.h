#pragma once

#include <string>

#include "render/CResourceObject.h"

namespace cocos2d {
class Texture2D;
}

// A texture drawn by the game's own renderers, loaded by file name and kept with its modes for a reload.
class CEffectTexture : public CResourceObject {
public:
    CEffectTexture() = default;
    ~CEffectTexture() override;

    // 0 on success, 1 when the file cannot be loaded (the object then holds no texture).
    virtual int load(const char* fileName, unsigned filter, unsigned wrap);
    virtual void unload();

    cocos2d::Texture2D* texture() const { return _texture; }
    const std::string& fileName() const { return _fileName; }
    unsigned filter() const { return _filter; }
    unsigned wrap() const { return _wrap; }
    int width() const { return _width; }
    int height() const { return _height; }

    int useCount = 0;

private:
    cocos2d::Texture2D* _texture = nullptr;
    std::string _fileName;
    unsigned _filter = 0;
    unsigned _wrap = 0;
    int _width = 0;
    int _height = 0;
};
