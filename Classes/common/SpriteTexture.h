#pragma once

#include <string>
#include <vector>

#include "render/CResourceObject.h"

class CEffectTexture;
class CResourceRegistry;

// The frames of a .spr list: one picture file per frame with its placement numbers, the pictures held through
// the resource registry. Only the registry builds them.
class CSpriteTexture : public CResourceObject {
public:
    struct SpriteFrame {
        int frameId = 0;
        std::string frameName;
        std::string pictureFile;
        int placement[4] = {};
        float factors[4] = {};
        CEffectTexture* texture = nullptr;
        int textureKey = 0;
    };

    CSpriteTexture(const char* sprPath, const char* pictureFolder, int group, CResourceRegistry* registry);
    ~CSpriteTexture() override;

    int getFrameCount() const { return static_cast<int>(_frames.size()); }
    const SpriteFrame* getFrame(int index) const;
    const SpriteFrame* findFrame(const char* name) const;
    const int* getMinValues() const { return _minValues; }
    const int* getMaxValues() const { return _maxValues; }
    const std::string& sprPath() const { return _sprPath; }

    // The frame count of a .spr text with this many line ends: a header line and one line per frame.
    static int frameCountOf(int lineCount) { return lineCount > 1 ? lineCount - 1 : 0; }

private:
    void load(const char* pictureFolder, int group);

    CResourceRegistry* _registry;
    std::string _sprPath;
    std::vector<SpriteFrame> _frames;
    int _minValues[4] = {0, 0, 1000, 1000};
    int _maxValues[4] = {0, 0, 0, 0};
};
