/*
 * Loads the pictures of fixed map items and shares them between items. GetMapItemPicture hashes
 * the path, returns the stored entry if there is one, and otherwise reads the file, has
 * ReadMapItemPicture parse it and then asks for the frame's texture. The static map owns the
 * pictures, so the raw pointers handed out last only until ClearMapItemPictureCache.
 */
#include "map/CMapItemPicture.h"

#include "base/CCConsole.h"
#include "platform/FileIO.h"
#include "common/Hash.h"
#include "common/XMLDocment.h"
#include "map/BattleTextures.h"

#include <cmath>
#include <map>

namespace {

std::map<std::uint32_t, std::unique_ptr<CMapItemPicture>>& cache()
{
    static std::map<std::uint32_t, std::unique_ptr<CMapItemPicture>> pictures;
    return pictures;
}

// A nan or inf in the file also becomes 0, so no size or anchor is ever non-finite.
float number(const CXMLNode& node, const char* name)
{
    const float value = node.attributeFloat(name, 0.0f);
    return std::isfinite(value) ? value : 0.0f;
}

// A picture file may only name a texture file inside the item pictures' folder.
bool isPlainFileName(const char* name)
{
    if (name == nullptr || *name == 0)
        return false;
    const std::string text(name);
    if (text.find("..") != std::string::npos)
        return false;
    // The cast keeps names with bytes above 0x7F: as a signed char such a byte is negative and
    // would count as below 0x20.
    for (char c : text)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

} // namespace

bool ReadMapItemPicture(const std::string& text, const char* sourceName, CMapItemPicture& picture)
{
    picture.frame.reset();
    CXMLDocment document(text.c_str());
    CXMLNode sprite = document.firstElement("sprite");
    if (!document.loaded() || sprite.isNull()) {
        cocos2d::log("%s: not a map item picture (no \"sprite\")", sourceName);
        return false;
    }
    picture.width = number(sprite, "width");
    picture.height = number(sprite, "height");
    picture.anchorX = number(sprite, "anchorx");
    picture.anchorY = number(sprite, "anchory");
    CXMLNode sequence = sprite.firstChild("sequence");
    if (sequence.isNull())
        return false;
    // Filled apart and handed over only at the end, so a bad name in a later frame still leaves
    // picture.frame null.
    auto frame = std::make_unique<CMapItemFrame>();
    frame->width = number(sequence, "width");
    frame->height = number(sequence, "height");
    frame->anchorX = number(sequence, "anchorx");
    frame->anchorY = number(sequence, "anchory");
    bool found = false;
    for (CXMLNode node = sequence.firstChild("frame"); !node.isNull(); node = node.nextSiblingNamed("frame")) {
        const char* name = node.attribute("texture");
        if (!isPlainFileName(name)) {
            cocos2d::log("%s: a frame names no picture of mapitem/pic", sourceName);
            return false;
        }
        // Each frame overwrites the one before: a.png then b.png ends as "mapitem/pic/b.png". A
        // missing r or b becomes 0, not the struct's default of 1.
        frame->l = number(node, "l");
        frame->t = number(node, "t");
        frame->r = number(node, "r");
        frame->b = number(node, "b");
        frame->textureName = std::string("mapitem/pic/") + name;
        found = true;
    }
    if (found)
        picture.frame = std::move(frame);
    return found;
}

CMapItemPicture* GetMapItemPicture(const std::string& path)
{
    const std::uint32_t key = nameHash(path.c_str());
    auto& pictures = cache();
    auto it = pictures.find(key);
    if (it != pictures.end())
        return it->second.get();
    auto picture = std::make_unique<CMapItemPicture>();
    picture->key = key;
    const std::string text = readResourceText(path.c_str());
    if (text.empty())
        cocos2d::log("%s: the map item picture is missing", path.c_str());
    else if (ReadMapItemPicture(text, path.c_str(), *picture))
        picture->frame->texture = acquireBattleTexture(picture->frame->textureName);
    // Stored even without a frame, so a missing file is not read again until the cache is cleared.
    // The result is never null, but its frame may be.
    return pictures.emplace(key, std::move(picture)).first->second.get();
}

void ClearMapItemPictureCache()
{
    cache().clear();
}

int MapItemPictureCount()
{
    return static_cast<int>(cache().size());
}
