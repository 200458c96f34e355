/*
 * Runs the deployment as a state machine: InitLayout builds the units and picks the purses, then
 * Update steps through placing units, traps, barricades or the gate cart until Finishing arranges
 * the enemy. Each stage prompts, waits for m_answer, works automatically or one item at a time,
 * and asks for confirmation. Manual work waits on m_stepDone, with m_index naming the current row.
 * Purchases go through Charge, whose ledgers let a stage be undone and offered again. InitLayout
 * must come before Update, since the steps use the layer and purse it sets.
 */
#include "map/CFieldFightLayout.h"

#include "common/BgMusicConfigManager.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextById.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/CCorps.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/IBattleInputMode.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

constexpr int kTechGateCart = 43;
constexpr int kGateCartDefence = 4000;
constexpr int kTrapMenuGroup = 5;
constexpr int kTrapKindFirstText = 777;

std::string fullName(const CGeneral* general)
{
    char buffer[64] = "";
    return general ? general->getFullName(buffer, sizeof buffer) : "";
}

} // namespace

CFieldFightLayout::CFieldFightLayout()
{
    CurrentBattleInput()->SetInputMode(IBattleInputMode::kModeDeployment);
}

CFieldFightLayout::~CFieldFightLayout()
{
    // The mode is put back only if it is still deployment, so a mode set since then survives.
    if (CurrentBattleInput()->InputMode() == IBattleInputMode::kModeDeployment)
        CurrentBattleInput()->SetInputMode(0);
}

void CFieldFightLayout::InitLayout(CMapLayer* layer, CCorps* ownCorps, int ownGroup, int ownSiegeRole,
                                   CCorps* enemyCorps, int enemyGroup, int enemySiegeRole,
                                   const std::vector<CMapTile*>& ownTiles, const std::vector<CMapTile*>& enemyTiles,
                                   const std::vector<CMapTile*>& gateTiles, int fieldBattle)
{
    m_layer = layer;
    m_ownCorps = ownCorps;
    m_ownGroup = ownGroup;
    m_ownSiegeRole = ownSiegeRole;
    m_enemyCorps = enemyCorps;
    m_enemyGroup = enemyGroup;
    m_enemySiegeRole = enemySiegeRole;
    m_fieldBattle = fieldBattle;
    m_ownTrapsAllowed = m_enemyTrapsAllowed = m_trapKindChosen = m_ownCount = m_enemyCount = 0;
    BindWidgets();
    CTileManager* tiles = layer->GetTileManager();
    for (CCorpsMember* member : ownCorps ? ownCorps->m_members : std::vector<CCorpsMember*>{}) {
        // Members without soldiers get neither a row nor a unit. m_ownCount counts rows, including
        // those whose unit came back null, so it also serves as the bound for m_index.
        if (member == nullptr || member->getSoldiers() < 1)
            continue;
        TRow row;
        row.member = member;
        row.unit = member->CreateUnitSprite(kSideFirst, FacingOfEdge(m_ownGroup), tiles);
        if (row.unit)
            row.unit->m_layoutMark = m_ownGroup;
        const CGeneral* general = ownCorps->getCommander();
        // The row shows the member's own main general, and the corps commander only when the
        // member has none.
        if (member->HasMainGeneral())
            general = CGeneralManager::getInstance()->getGeneral(member->MainGeneralId());
        row.generalName = fullName(general);
        m_rows.push_back(std::move(row));
        ++m_ownCount;
    }
    ShowPage(0);
    m_ownCamp = ownCorps && ownCorps->getCommander() ? ownCorps->getCommander()->getCamp() : nullptr;
    // The purse is a pointer, so charges reach the city's or corps' money directly. A siege
    // defender (role 2) pays from the work city; without a city or corps the pointer leads to
    // m_noMoney, so it can be read without a null check.
    if (m_ownSiegeRole == 2)
        m_ownMoney = ownCorps && ownCorps->m_workCity ? &ownCorps->m_workCity->getMoneyRef() : &m_noMoney[0];
    else
        m_ownMoney = ownCorps ? &ownCorps->m_money : &m_noMoney[0];
    m_enemyCamp = enemyCorps && enemyCorps->getCommander() ? enemyCorps->getCommander()->getCamp() : nullptr;
    m_enemyMoney = enemyCorps ? &enemyCorps->m_money : &m_noMoney[1];
    const int enemyFacing = FacingOfEdge(FindDeploymentEdge(m_enemyGroup));
    for (CCorpsMember* member : enemyCorps ? enemyCorps->m_members : std::vector<CCorpsMember*>{}) {
        if (member == nullptr || member->getSoldiers() < 1)
            continue;
        // Unlike the own side, the enemy count includes only members that really produced a unit.
        if (CMapSprite* unit = member->CreateUnitSprite(kSideSecond, enemyFacing, tiles)) {
            unit->m_layoutMark = m_enemyGroup;
            m_enemyUnits.push_back(unit);
            ++m_enemyCount;
        }
    }
    m_ownTiles = ownTiles;
    m_enemyTiles = enemyTiles;
    m_gateTiles = gateTiles;
    std::string music;
    CBgMusicConfigManager::getInstance()->getRandomMusic("battlefieldLayoutBg", music);
    if (!music.empty())
        SoundManager::getInstance()->playMusic(music, true);
}

void CFieldFightLayout::SetTrapsAllowed(bool own, bool enemy)
{
    m_ownTrapsAllowed = own ? 1 : 0;
    m_enemyTrapsAllowed = enemy ? 1 : 0;
}

int CFieldFightLayout::Update(float)
{
    if (m_finished)
        return kDone;
    // One call runs through states until one waits or finishes, so a single answer can pass
    // several states. An old answer still in m_answer when the next state runs would be taken as
    // the reply to the new prompt.
    for (;;) {
        const int result = Step();
        if (result != kGoOn)
            return result;
    }
}

// Units use states 0 to 3. Traps are offered in 7, chosen in 4, laid by hand in 5 and confirmed in
// 6; barricades do the same in 8, 9, 10 and 11. State 21 is the gate cart offer and 22 the wait
// for a push. An unknown state just waits.
int CFieldFightLayout::Step()
{
    switch (m_state) {
    case 0:
        ShowPrompt(2856);
        m_state = 1;
        return kGoOn;
    case 1:
        return StepChooseUnits();
    case 2:
        if (!m_stepDone)
            return kWait;
        ++m_index;
        return UnitLoop();
    case 3:
        return StepConfirmUnits();
    case 4:
        return StepChooseTraps();
    case 5:
        if (!m_stepDone)
            return kWait;
        m_trapKindChosen = 0;
        Charge(m_ownMoney, kTrapPrice, m_trapsCharged);
        ++m_index;
        return TrapLoop();
    case 6:
        return StepConfirmTraps();
    case 7:
        if (m_answer == 0)
            return kWait;
        // Declining traps still leads to the barricade offer.
        if (m_answer != 1)
            return BarricadeOffer();
        ShowPrompt(2858);
        m_state = 4;
        return kGoOn;
    case 8:
        if (m_answer == 0)
            return kWait;
        if (m_answer != 1) {
            m_allBarricadesPlaced = 1;
            return Finishing();
        }
        ShowPrompt(2864);
        m_state = 9;
        return kGoOn;
    case 9:
        return StepBarricadeMode();
    case 10:
        if (!m_stepDone)
            return kWait;
        if (m_barricadePlaced)
            Charge(m_ownMoney, kBarricadePrice, m_barricadesCharged);
        // Cleared for the next step, so that a step which places nothing is not charged for the
        // one before it.
        m_barricadePlaced = false;
        if (++m_index == m_barricadeCount)
            m_allBarricadesPlaced = 1;
        return BarricadeLoop();
    case 11:
        return StepConfirmBarricades();
    case 21:
        if (m_answer == 0)
            return kWait;
        // The offer is tested again before buying, and the price is taken only once the cart
        // stands. It enters no ledger because Finishing follows directly, with no way back to undo
        // it.
        if (m_answer == 1 && GateCartOffered(kSideFirst) && PlaceGateCart(kSideFirst, m_ownCamp)) {
            int ignored = 0;
            Charge(m_ownMoney, kGateCartPrice, ignored);
        }
        return Finishing();
    case 22:
        // Only the online branch of Finishing leads here; the layout ends once m_waitingForPush is
        // cleared.
        if (m_waitingForPush)
            return kWait;
        m_finished = 1;
        m_state = 0;
        return kDone;
    default:
        return kWait;
    }
}

int CFieldFightLayout::StepChooseUnits()
{
    if (m_answer == 0)
        return kWait;
    // Answer 2 means placing by hand; any other nonzero answer places automatically.
    if (m_answer == 2) {
        m_clickMode = 0;
        m_index = 0;
        DimRows();
        return UnitLoop();
    }
    // Units already on the map keep their tiles.
    for (TRow& row : m_rows)
        if (row.unit && !IsOnMap(row.unit))
            PlaceOwnUnitAutomatically(row.unit);
    ShowPrompt(2860);
    m_state = 3;
    return kGoOn;
}

int CFieldFightLayout::UnitLoop()
{
    // A member whose army type makes no unit has a row but nothing to place.
    while (m_index < m_ownCount && m_rows[static_cast<std::size_t>(m_index)].unit == nullptr)
        ++m_index;
    // A corps without rows, or whose remaining rows have no unit, goes straight to the
    // confirmation.
    if (m_index >= m_ownCount) {
        m_layer->m_placePreview.ResetPreview();
        ShowPrompt(2860);
        m_state = 3;
        return kGoOn;
    }
    const TRow& row = m_rows[static_cast<std::size_t>(m_index)];
    CPlacePreview& preview = m_layer->m_placePreview;
    preview.ResetPreview();
    preview.SetMode(CPlacePreview::kModeUnit);
    preview.ShowAllowedTiles();
    preview.SetActive(1);
    preview.SetSubMode(row.unit->m_armyClass);
    preview.SetDefaultColour();
    const CArmyType* type = row.member->getArmyType();
    const std::string sprite = (type ? type->ResName : std::string()) + ".txt";
    preview.LoadPreviewSprite(sprite.c_str(), row.unit->m_layoutMark == 1 ? 0 : 2);
    HighlightRow(m_index);
    char buffer[256];
    ShowBubble(formatText(buffer, sizeof buffer, textById(2857), row.generalName.c_str(), type ? type->getName() : ""));
    // Cleared before state 2 is entered; a leftover mark from the previous unit would skip this
    // one.
    m_stepDone = 0;
    m_state = 2;
    return kWait;
}

int CFieldFightLayout::StepConfirmUnits()
{
    if (m_answer == 0)
        return kWait;
    // Any answer but 1 lifts the units and starts over at the first prompt; the rows and their
    // units are kept.
    if (m_answer != 1) {
        m_layer->LiftUnitsOffTiles();
        m_state = 0;
        return kGoOn;
    }
    // Traps need a side without a siege role, a placement area for group A and permission from
    // SetTrapsAllowed. Barricades are offered only along this path, so a side that fails the test
    // sees at most the gate cart.
    if (m_ownSiegeRole == 0 && m_layer->m_placePreview.HasPlacementArea(CPlacePreview::kGroupA) && m_ownTrapsAllowed)
        return TrapOffer();
    if (GateCartOffered(kSideFirst)) {
        ShowPrompt(1019);
        m_state = 21;
        return kGoOn;
    }
    return Finishing();
}

bool CFieldFightLayout::GateCartOffered(int side) const
{
    const bool own = side == kSideFirst;
    const CCorps* corps = own ? m_ownCorps : m_enemyCorps;
    const CCamp* camp = own ? m_ownCamp : m_enemyCamp;
    const CCity* city = corps ? corps->m_workCity : nullptr;
    // The own side is measured by the purse chosen in InitLayout, the enemy by its work city's
    // money, where no city counts as 0.
    const int money = own ? *m_ownMoney : (city ? city->getMoney() : 0);
    // A cart stands on two gate-way tiles; a map that names fewer offers none.
    return (own ? m_ownSiegeRole : m_enemySiegeRole) == 2 && money >= kGateCartPrice && camp &&
           camp->hasTech(kTechGateCart) && city && city->getEffectiveDefence() >= kGateCartDefence &&
           m_gateTiles.size() >= 2;
}

int CFieldFightLayout::TrapOffer()
{
    // At most one trap per row: five rows and money for three traps give an offer of three. With n
    // at 0 the traps are passed over for the barricades.
    const int n = std::min(m_ownCount, *m_ownMoney / kTrapPrice);
    if (n > 0) {
        m_trapCount = n;
        if (m_layer->m_placePreview.CountFreeTrapTiles(CPlacePreview::kGroupA, m_trapCount)) {
            char buffer[256];
            ShowPrompt(std::string(formatText(buffer, sizeof buffer, textById(1017), n)));
            m_promptId = 1017;
            m_state = 7;
            return kGoOn;
        }
    }
    return BarricadeOffer();
}

int CFieldFightLayout::StepChooseTraps()
{
    if (m_answer == 0)
        return kWait;
    if (m_answer == 2) {
        m_clickMode = 1;
        m_index = 0;
        DimRows();
        return TrapLoop();
    }
    // Trap i is laid for the unit of row i and charged only if it was really laid, so a failed one
    // costs nothing.
    for (int i = 0; i < m_trapCount && i < static_cast<int>(m_rows.size()); ++i)
        if (LayTrapAutomatically(CPlacePreview::kGroupA, m_rows[static_cast<std::size_t>(i)].unit, kSideFirst))
            Charge(m_ownMoney, kTrapPrice, m_trapsCharged);
    ShowPrompt(2861);
    m_state = 6;
    return kGoOn;
}

void CFieldFightLayout::ShowTrapMenu()
{
    m_layer->ClearMenu();
    // Kinds without a free tile are still listed, with 0 in place of 1. Kind 0 reads text 777 and
    // each further kind the next id.
    for (int kind = 0; kind < CPlacePreview::kTrapKinds; ++kind)
        m_layer->AddMenuEntry(kind, m_layer->m_placePreview.HasFreeTrapTile(kind) ? 1 : 0, 0, 0, kTrapMenuGroup,
                              textById(kTrapKindFirstText + kind));
    m_layer->ShowMenuLevel(0, kTrapMenuGroup, false);
}

int CFieldFightLayout::TrapLoop()
{
    if (m_index >= m_trapCount) {
        m_layer->m_placePreview.ResetPreview();
        ShowPrompt(2861);
        m_state = 6;
        return kGoOn;
    }
    ShowTrapMenu();
    HighlightRow(m_index);
    char buffer[256];
    ShowBubble(formatText(buffer, sizeof buffer, textById(2859),
                          m_rows[static_cast<std::size_t>(m_index)].generalName.c_str()));
    m_stepDone = 0;
    m_state = 5;
    return kWait;
}

int CFieldFightLayout::StepConfirmTraps()
{
    if (m_answer == 0)
        return kWait;
    if (m_answer == 1)
        return BarricadeOffer();
    // The refund must come before the new offer, which works out the affordable count from the
    // purse; otherwise the player would be offered fewer traps than before.
    TakeOwnTrapsBack();
    return TrapOffer();
}

int CFieldFightLayout::BarricadeOffer()
{
    // Capped like the traps, by rows and by money, but with the purse as the trap purchases left
    // it.
    const int n = std::min(m_ownCount, *m_ownMoney / kBarricadePrice);
    if (n == 0)
        return Finishing();
    m_barricadeCount = n;
    if (!m_layer->m_placePreview.CountFreeSiteTiles(CPlacePreview::kGroupA, m_barricadeCount)) {
        m_allBarricadesPlaced = 1;
        return Finishing();
    }
    char buffer[256];
    ShowPrompt(std::string(formatText(buffer, sizeof buffer, textById(1018), n)));
    m_promptId = 1018;
    m_state = 8;
    return kGoOn;
}

int CFieldFightLayout::StepBarricadeMode()
{
    if (m_answer == 0)
        return kWait;
    if (m_answer == 2) {
        m_clickMode = 2;
        m_index = 0;
        DimRows();
        return BarricadeLoop();
    }
    // Each barricade stands alone: if one cannot be made or finds no site, the loop goes on and
    // nothing is charged for it.
    for (int i = 0; i < m_barricadeCount; ++i) {
        CMapSprite* barricade = CreateBarricade();
        if (barricade && PlaceBarricadeOnSite(CPlacePreview::kGroupA, barricade))
            Charge(m_ownMoney, kBarricadePrice, m_barricadesCharged);
    }
    ShowPrompt(2865);
    m_state = 11;
    return kGoOn;
}

int CFieldFightLayout::BarricadeLoop()
{
    if (m_index >= m_barricadeCount) {
        m_layer->m_placePreview.ResetPreview();
        ShowPrompt(2865);
        m_state = 11;
        return kGoOn;
    }
    HighlightRow(m_index);
    CPlacePreview& preview = m_layer->m_placePreview;
    preview.ResetPreview();
    preview.SetMode(CPlacePreview::kModeBarricade);
    preview.ShowAllowedTiles();
    preview.SetActive(1);
    preview.LoadPreviewSprite(preview.PreviewFileName(), 0);
    // As with units, the mark is cleared before the wait so that state 10 answers only to this
    // barricade.
    m_stepDone = 0;
    m_state = 10;
    return kWait;
}

int CFieldFightLayout::StepConfirmBarricades()
{
    if (m_answer == 0)
        return kWait;
    if (m_answer == 1)
        return Finishing();
    TakeOwnBarricadesBack();
    // The stage opens again, so the mark set by the last manual step must go before the next
    // offer.
    m_allBarricadesPlaced = 0;
    return BarricadeOffer();
}

// Moves the amount from purse to ledger, so adding the ledger back restores the purse: 1000 less
// two charges of 100 leaves 800 and a ledger of 200. The balance is not checked here; callers
// limit their counts or test the money first.
void CFieldFightLayout::Charge(int* purse, int amount, int& ledger)
{
    *purse -= amount;
    ledger += amount;
}

void CFieldFightLayout::TakeOwnTrapsBack()
{
    *m_ownMoney += m_trapsCharged;
    // Zeroed together with the refund, or going back a second time would pay the same traps out
    // again.
    m_trapsCharged = 0;
    // Only the traps laid here go: the marsh and miasma of the terrain stay on their tiles.
    for (CBuffer* trap : m_ownTraps)
        m_layer->ReleaseTileBuff(trap);
    m_ownTraps.clear();
}

int CFieldFightLayout::Finishing()
{
    m_layer->m_placePreview.ResetPreview();
    if (m_layer->IsOnlineBattle()) {
        // The opponent's arrangement would come with the server's push; no online battle is started.
        m_waitingForPush = 1;
        m_state = 22;
        return kWait;
    }
    // The enemy is arranged before parking, because until then its units have not had their chance
    // at a tile.
    ArrangeEnemy();
    ParkUnplacedUnits();
    CurrentBattleInput()->SetInputMode(0);
    // From now on Update returns kDone at once, without stepping again.
    m_finished = 1;
    m_state = 0;
    return kDone;
}

void CFieldFightLayout::Detach(const std::vector<CMapSprite*>&)
{
    // Finishing parks units too, but a layout detached before reaching it may still hold unplaced
    // ones.
    ParkUnplacedUnits();
    UnbindWidgets();
}
