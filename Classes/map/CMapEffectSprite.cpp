#include "map/CMapEffectSprite.h"

void CMapEffectSprite::Reset()
{
    m_owner.Link(nullptr);
    m_opacity = 255.0f;
    m_finished = 0;
    m_tileIndex = -1;
    m_effectFile.clear();
    m_effectIndex = 0;
}

CMapEffectSprite* createEffectSprite(int kind)
{
    switch (kind) {
    case kEffectArrow:
        return new CArrowSprite;
    case kEffectLadder:
        return new CLadderEffect;
    case kEffectTrap:
        return new CTrapEffect;
    case kEffectBoatFire:
        return new CBoatFireEffect;
    case kEffectBomo:
        return new CBomoEffect;
    case kEffectPersistent:
        return new CPersistentEffect;
    case kEffectFallStone:
        return new CFallStone;
    case kEffectFireBoat:
        return new CFireBoatSprite;
    case kEffectCityGate:
        return new CCityGateSpriteEffect;
    case kEffectStone:
        return new CStoneEffect;
    case kEffectAssault:
        return new CEffectAssault;
    default:
        return nullptr;
    }
}
