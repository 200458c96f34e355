// The two entry points that change who fights: a unit puts the machine it carries on the map, and a winner
// takes a beaten unit's general.

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/BattleMapCore.h"
#include "map/CCorps.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "map/mapsprite/UnitFeedback.h"
#include "map/mapsprite/UnitWorld.h"

namespace {

constexpr int kMachineRam = 38;
constexpr int kMachineBolt = 39;
constexpr int kMachineCatapult = 40;

} // namespace

void CMapSprite::CallWeapon()
{
    IBattleLayer* layer = CurrentBattleLayer();
    CMapTile* tile = layer ? layer->MachineTile() : nullptr;
    if (m_calledWeapon || m_member == nullptr || tile == nullptr)
        return;
    const int weapon = m_member->m_weaponType;
    CTouShiJi* catapult = nullptr;
    CWeapon* made = nullptr;
    int soldiers = 1000;
    if (weapon == kMachineRam) {
        made = new CGongChengChe(m_tileManager);
    } else if (weapon == kMachineBolt) {
        made = new CJinNan(m_tileManager);
    } else if (weapon == kMachineCatapult) {
        made = catapult = new CTouShiJi(m_tileManager);
        soldiers = 1500;
    } else {
        return;
    }
    layer->CountCalledWeapon(*this);
    made->m_side = m_side;
    CWeaponMember* member = layer->MakeWeaponMember(soldiers, weapon, nullptr);
    member->m_leaderId = MainGeneralId();
    member->m_experience = 100;
    member->m_morale = m_member->getMorale();
    member->m_energy = m_member->getEnergy();
    made->InitFromCorps(member, 1, tile->column, tile->row);
    made->m_armyType = weapon;
    layer->AddUnitSprite(made, tile->column, tile->row);
    if (catapult && m_tileManager) {
        const auto at = [this, tile](int dc, int dr) {
            return m_tileManager->GetTile(tile->column + dc, tile->row + dr);
        };
        catapult->SetTiles(at(0, 0), at(1, 0), at(1, 1), at(0, 1));
    }
    unitFeedback()->Log(657, made, this, 0, 0);
    m_calledWeapon = 1;
    made->MarkActed();
    made->m_allyGroup = m_allyGroup;
    made->ApplySideTint();
    // A machine of the computer's side is driven by it.
    if (made->m_side == kSideSecond)
        made->AddBuff(new CAppointBuff(m_tileManager));
    // The army brought the machine once: neither this battle's member nor the campaign's army entry keeps it,
    // a practice battle's included.
    m_member->m_weaponType = 0;
    battleUnitWorld()->ClearArmyWeapon(MainGeneralId());
}

void CMapSprite::LoseGeneral(CMapSprite* loser, int generalId)
{
    // A practice battle takes nobody.
    if (loser == nullptr || loser->m_member == nullptr || generalId <= 0 || battleUnitWorld()->IsPracticeBattle())
        return;
    CCorpsMember& beaten = *loser->m_member;
    // A camp leader is never taken, whoever asks: a duel, a capture bonus or the end of a blow.
    const CGeneral* general = CGeneralManager::getInstance()->getGeneral(generalId);
    if (general && general->isCampLeader())
        return;
    IBattleLayer* layer = CurrentBattleLayer();
    if (m_member &&
        !battleUnitWorld()->TakePrisoner(*m_member, beaten, generalId, layer ? layer->Statistics() : nullptr))
        return;
    unitFeedback()->Log(664, loser, this, generalId, 0);
    if (generalId == beaten.MainGeneralId()) {
        if (beaten.ViceGeneralId() > 0) {
            beaten.promoteViceGeneral();
        } else {
            unitFeedback()->Log(670, loser, this, generalId, 0);
            loser->m_leaderless = 1;
            beaten.emptyUnit();
        }
    } else if (generalId == beaten.ViceGeneralId()) {
        beaten.clearViceGeneral();
    }
    if (layer)
        layer->RemoveGeneralCompanion(generalId);
}
