// The battle's music: one of the twelve tracks of the battle music list, chosen by the balance of the two
// sides' soldiers and changed only when the choice changes.

#include "map/CMapLayer.h"

#include "common/BgMusicConfigManager.h"
#include "common/GameRandom.h"
#include "map/IBattleHud.h"
#include "map/IBattleRoundParts.h"

namespace {

constexpr int kBannerArmyType = 45;
constexpr int kDayPanelTag = 333;
constexpr int kPlainTracks = 8;
constexpr int kVariantTracks[2][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}};

int g_musicWord = 0;

} // namespace

void CMapLayer::SetBattlefieldMusicWord(int word)
{
    g_musicWord = word;
}

int CMapLayer::BattlefieldMusicWord()
{
    return g_musicWord;
}

int CMapLayer::MusicBucket(int soldiers0, int soldiers1)
{
    const double x = static_cast<double>(1 + soldiers1) / static_cast<double>(1 + soldiers0);
    if (x >= 1.3)
        return 0;
    if (x >= 0.9)
        return 1;
    return x >= 0.3 ? 2 : 3;
}

void CMapLayer::UpdateBattleMusic()
{
    bool banner = false;
    for (const CMapSprite* unit : m_unitSprites) {
        if (unit->m_armyType == kBannerArmyType) {
            m_bannerSide = unit->m_side;
            banner = true;
            break;
        }
    }
    int soldiers[2] = {0, 0};
    for (const CMapSprite* unit : m_unitSprites) {
        if (unit->m_category < 1 || unit->m_category > 3 || unit->m_member == nullptr)
            continue;
        if (unit->m_side == kSideFirst || unit->m_side == kSideSecond)
            soldiers[unit->m_side] += unit->m_member->getSoldiers();
    }
    // With a camp banner on the map the variant tracks play whatever the battlefield's word: the row is drawn
    // for that case too, so the track never reads outside the table.
    const bool variant = banner || g_musicWord == 0;
    if (m_musicVariant == -1 && variant)
        m_musicVariant = randomBelow(2);
    const int bucket = MusicBucket(soldiers[0], soldiers[1]);
    const int track = variant ? kVariantTracks[m_musicVariant == 1 ? 1 : 0][bucket] : kPlainTracks + bucket;
    if (track == m_musicList)
        return;
    std::string path;
    CBgMusicConfigManager::getInstance()->getFightWorkStateMusic(path, track);
    if (!path.empty())
        battleRoundWorld()->PlayMusic(path);
    m_musicList = track;
}

void CMapLayer::ShowDayPanel(int show)
{
    IBattleHud* hud = CurrentBattleHud();
    cocos2d::Node* forecast = hud ? hud->ForecastGroup() : nullptr;
    if (cocos2d::Node* panel = forecast ? forecast->getChildByTag(kDayPanelTag) : nullptr)
        panel->setVisible(show != 0);
    m_musicList = -1;
    UpdateBattleMusic();
}
