#pragma once

#include "general/FaceComponents.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace cocos2d {
class Texture2D;
}

// Turns icon ids into portrait textures: picture files below 10,000, composed faces of the face list from
// 10,000 up. Every texture it loads or draws stays cached (retained) until the manager is cleared.
class CPortraitManager {
public:
    static constexpr const char* kFaceListFile = "generalfacelist.xml";

    // Null before the first recreate.
    static CPortraitManager* getInstance();
    // Replaces the manager (releasing the old one's textures) and reads the face list of the writable folder.
    static void recreate();
    // Deletes the manager (the program's end, tests).
    static void destroy();

    CPortraitManager();
    ~CPortraitManager();
    CPortraitManager(const CPortraitManager&) = delete;
    CPortraitManager& operator=(const CPortraitManager&) = delete;

    cocos2d::Texture2D* getPortraitTexture(int iconId);
    cocos2d::Texture2D* getFileTexture(int iconId);
    // The picture path the file texture tries first (no existence test, no fallback).
    std::string getPortraitPath(int iconId) const;
    // Draws a face into a new 128 x 128 texture, kept in the face record.
    cocos2d::Texture2D* composeFace(int faceId);
    // Reads the face list file of the writable folder; nothing changes when it is missing or does not parse.
    void loadFaceList();
    void loadFaceListText(const char* text);
    void clear();

    const std::array<TFaceLayer, kFaceLayerCount>& getLayers() const { return m_layers; }
    bool hasFace(int faceId) const { return m_faces.count(faceId) > 0; }
    // The composed faces of one sex (0 or 1), in id order.
    std::vector<int> faceIds(int sex) const;

private:
    struct TFace {
        TFaceRecord record;
        cocos2d::Texture2D* texture = nullptr;
    };
    void cache(int iconId, cocos2d::Texture2D* texture);

    std::map<int, TFace> m_faces;
    std::map<int, cocos2d::Texture2D*> m_textures;
    std::array<TFaceLayer, kFaceLayerCount> m_layers;
};
