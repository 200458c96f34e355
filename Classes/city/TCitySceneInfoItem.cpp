#include "city/TCitySceneInfoItem.h"

#include "common/GameRandom.h"

#include "2d/CCNode.h"

void TCitySceneInfoItem::onCycleEnd()
{
    // The pause only shows: a cosmetic draw, so watching the scene never changes a seeded game.
    wait = crtRandomFloatRange(static_cast<float>(TimeMin), static_cast<float>(TimeMax));
    if (sprite)
        sprite->setVisible(false);
}
