#include "autobattle/CABAtlasTable.h"

#include "common/EffectTextureCache.h"
#include "common/Hash.h"
#include "common/TextureModes.h"

#include "base/CCConsole.h"

#include <cstring>

namespace kiwa::mebattle {

namespace {

// GL_CLAMP: the engine samples it as clamp to edge.
constexpr unsigned kAtlasClamp = 0x2900;

} // namespace

CABAtlasTable* CABAtlasTable::getInstance()
{
    static CABAtlasTable* table = new CABAtlasTable();
    return table;
}

void CABAtlasTable::TextureNameOf(const char* plistName, char (&out)[256])
{
    // The names are the fixed atlas names above, far below the buffer; a longer one is cut, never overrun.
    std::size_t n = plistName ? std::strlen(plistName) : 0;
    if (n >= sizeof out)
        n = sizeof out - 1;
    std::memcpy(out, plistName ? plistName : "", n);
    out[n] = '\0';
    if (n >= 5 && std::strcmp(out + n - 5, "plist") == 0)
        std::strcpy(out + n - 5, "png");
}

unsigned CABAtlasTable::Register(const char* plistName)
{
    const char* name = plistName ? plistName : "";
    const unsigned key = nameHash(name);
    if (m_atlases.count(key))
        return key;
    TAtlas atlas;
    atlas.frames = std::make_unique<CPlistFrameTable>(name);
    // A shipped atlas without frames draws nothing at all: the packager must hear of it. The field still runs.
    if (atlas.frames->size() == 0)
        cocos2d::logWarning("auto battle: the atlas %s has no frames", name);
    char textureName[256];
    TextureNameOf(name, textureName);
    atlas.texture = CEffectTextureCache::getSharedCache()->acquire(textureName, texturemode::kNearest, kAtlasClamp);
    m_atlases.emplace(key, std::move(atlas));
    return key;
}

const PlistFrame* CABAtlasTable::GetFrame(unsigned key, int frame) const
{
    if (frame == -1)
        return nullptr;
    auto it = m_atlases.find(key);
    return it == m_atlases.end() ? nullptr : it->second.frames->findFrame(frame);
}

int CABAtlasTable::GetFrameCount(unsigned key) const
{
    auto it = m_atlases.find(key);
    return it == m_atlases.end() ? 0 : static_cast<int>(it->second.frames->size());
}

CEffectTexture* CABAtlasTable::GetTexture(unsigned key) const
{
    auto it = m_atlases.find(key);
    return it == m_atlases.end() ? nullptr : it->second.texture;
}

} // namespace kiwa::mebattle
