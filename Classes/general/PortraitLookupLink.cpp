#include "general/PortraitLookupLink.h"

#include "general/CPortraitManager.h"
#include "general/PortraitPaths.h"

#include "gui/widgets/CGeneralHead.h"

#include "renderer/CCTextureCache.h"

namespace {

cocos2d::Texture2D* lookupPortrait(int iconId)
{
    if (CPortraitManager* manager = CPortraitManager::getInstance())
        return manager->getPortraitTexture(iconId);
    // Between the manager's end and its next start (a stage change) heads still show the picture file.
    return cocos2d::TextureCache::getInstance()->addImage(resolvePortraitPath(iconId, currentPortraitContext(), true));
}

} // namespace

void installPortraitLookup()
{
    CGeneralHead::setPortraitLookup(lookupPortrait);
}
