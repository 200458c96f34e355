#pragma once

#include <string>

#include "render/CResourceObject.h"

namespace cocos2d {
class Texture2D;
}

// A texture drawn by the game's own renderers, loaded by file name (any length) or handed in, and kept with
// its filter and wrap modes so that it can be given back to the engine and loaded again. Pictures are loaded
// with straight alpha: the effect programs multiply texels by colours and discard by alpha themselves.
class CEffectTexture : public CResourceObject {
public:
    CEffectTexture() = default;
    ~CEffectTexture() override;

    // 0 on success; 1 when the file cannot be loaded (the object then holds no texture, and the log names
    // the file).
    virtual int load(const char* fileName, unsigned filter, unsigned wrap);
    // Adopts the caller's reference to the texture; 0, or 1 for a null texture (nothing held).
    virtual int initWithTexture(cocos2d::Texture2D* texture, unsigned filter, unsigned wrap);
    // Gives the texture back (a loaded one also leaves the engine's cache, so the next load reads the disk); 0.
    virtual int unload();
    // load with the stored name and modes.
    int reload();

    cocos2d::Texture2D* texture() const { return _texture; }
    const std::string& fileName() const { return _fileName; }
    unsigned filter() const { return _filter; }
    unsigned wrap() const { return _wrap; }
    int width() const { return _width; }
    int height() const { return _height; }
    bool adopted() const { return _adopted; }

    int useCount = 0;

private:
    void hold(cocos2d::Texture2D* texture);

    cocos2d::Texture2D* _texture = nullptr;
    std::string _fileName;
    unsigned _filter = 0;
    unsigned _wrap = 0;
    int _width = 0;
    int _height = 0;
    bool _adopted = false;
};
