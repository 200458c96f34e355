/*
 * Serves portrait textures from two caches: one for picture files by icon id, one for faces
 * composed from the face list. A request is routed by id, answered from the cache where possible,
 * and otherwise loaded or drawn and kept. The manager holds one reference to each cached texture
 * and gives it up on replacement or clear, so a caller that keeps a texture longer must retain it.
 * A single instance exists between recreate and destroy.
 */
#include "general/CPortraitManager.h"

#include "general/PortraitPaths.h"

#include "platform/FileIO.h"

#include "base/CCConsole.h"
#include "platform/CCImage.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

#include <memory>

namespace {

constexpr int kFirstFaceId = 10000;
std::unique_ptr<CPortraitManager> g_manager;

cocos2d::Texture2D* loadStraightTexture(const std::string& path)
{
    // The premultiply setting is global to the engine, so it is changed for this one load and then
    // put back. A path already in the texture cache returns the existing texture, which this
    // setting no longer affects.
    const bool previous = cocos2d::Image::isPNGPremultipliedAlphaEnabled();
    cocos2d::Image::setPNGPremultipliedAlphaEnabled(false);
    cocos2d::Texture2D* texture = cocos2d::TextureCache::getInstance()->addImage(path);
    cocos2d::Image::setPNGPremultipliedAlphaEnabled(previous);
    return texture;
}

} // namespace

CPortraitManager* CPortraitManager::getInstance()
{
    return g_manager.get();
}

// The old manager is gone before the new one is built, so getInstance returns null in between.
void CPortraitManager::recreate()
{
    g_manager.reset();
    g_manager = std::make_unique<CPortraitManager>();
    g_manager->loadFaceList();
}

void CPortraitManager::destroy()
{
    g_manager.reset();
}

CPortraitManager::CPortraitManager() : m_layers(makeFaceLayers(getFaceComponentTable())) {}

CPortraitManager::~CPortraitManager()
{
    clear();
}

void CPortraitManager::cache(int iconId, cocos2d::Texture2D* texture)
{
    // Retain comes before release because the new texture may be the very one already cached; the
    // other order could free it.
    texture->retain();
    auto found = m_textures.find(iconId);
    if (found != m_textures.end())
        found->second->release();
    m_textures[iconId] = texture;
}

// Id 9999 is still a picture file. From 10000 up the id must be in the face list, otherwise
// picture 0 is shown.
cocos2d::Texture2D* CPortraitManager::getPortraitTexture(int iconId)
{
    if (iconId < kFirstFaceId)
        return getFileTexture(iconId);
    if (m_faces.count(iconId))
        return composeFace(iconId);
    return getFileTexture(0);
}

cocos2d::Texture2D* CPortraitManager::getFileTexture(int iconId)
{
    const TPortraitContext context = currentPortraitContext();
    auto found = m_textures.find(iconId);
    // Upgraded pictures follow the settings, so they are looked up again each time.
    if (found != m_textures.end() && !context.upgradedPortraits)
        return found->second;
    cocos2d::Texture2D* texture = loadStraightTexture(resolvePortraitPath(iconId, context, true));
    // A failed load is not cached, so the next request tries again. An entry cached earlier stays.
    if (texture)
        cache(iconId, texture);
    return texture;
}

std::string CPortraitManager::getPortraitPath(int iconId) const
{
    return resolvePortraitPath(iconId, currentPortraitContext(), false);
}

// Draws on the first request and returns the stored texture afterwards. An unknown id gives null.
cocos2d::Texture2D* CPortraitManager::composeFace(int faceId)
{
    auto found = m_faces.find(faceId);
    if (found == m_faces.end())
        return nullptr;
    TFace& face = found->second;
    if (face.texture)
        return face.texture;
    const std::vector<unsigned char> canvas = composeFaceCanvas(face.record, m_layers, loadFacePicture);
    auto* texture = new cocos2d::Texture2D();
    if (!texture->initWithData(canvas.data(), static_cast<ssize_t>(canvas.size()),
                               cocos2d::Texture2D::PixelFormat::RGBA8888, kFaceSide, kFaceSide,
                               cocos2d::Size(kFaceSide, kFaceSide))) {
        // Nothing is stored in the record, so a later request composes the face again.
        texture->release();
        return nullptr;
    }
    // A new texture starts with one reference, which the record takes over; an extra retain would
    // leak it.
    face.texture = texture; // the manager's reference
    return texture;
}

void CPortraitManager::loadFaceList()
{
    std::string text;
    // The same folder the face editor writes to, whatever the engine cached at start-up.
    const std::string path = writablePath() + kFaceListFile;
    if (readWholeFile(path, text) != 0)
        return;
    loadFaceListText(text.c_str());
}

// Merges into the known faces: an id in the text replaces its record, and ids not in it stay as
// they were.
void CPortraitManager::loadFaceListText(const char* text)
{
    std::vector<TFaceRecord> faces;
    if (!readFaceList(text, faces))
        return;
    for (const TFaceRecord& record : faces) {
        TFace& face = m_faces[record.id];
        // The old drawing no longer fits the new record. It is released here and the face is drawn
        // again on the next request.
        if (face.texture)
            face.texture->release();
        face = TFace{record, nullptr};
    }
}

void CPortraitManager::clear()
{
    for (auto& [id, texture] : m_textures)
        texture->release();
    m_textures.clear();
    for (auto& [id, face] : m_faces)
        if (face.texture)
            face.texture->release();
    m_faces.clear();
}

std::vector<int> CPortraitManager::faceIds(int sex) const
{
    std::vector<int> ids;
    for (const auto& [id, face] : m_faces)
        if (face.record.sex == sex)
            ids.push_back(id);
    return ids;
}
