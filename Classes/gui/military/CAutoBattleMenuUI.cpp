/*
 * Shows an automatic fight between two works and lets the player leave it or end it. showFight
 * takes in the works and the field; the panels are then filled from the works' troops and from the
 * fight that fightOf finds through the attacker, so m_attacker has to be set first. The field
 * sends its log lines back through a delegate bound to this screen, which is why unlinkField runs
 * before another field is linked, on closing and on destruction. The troop pointers are borrowed
 * from the works, and clearing them also makes the next showFight start its display afresh.
 */
#include "gui/military/CAutoBattleMenuUI.h"

#include "autobattle/CAutoBattleCanvas.h"
#include "bigmap/CBigMapUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "game/ArmyStrength.h"
#include "game/CAutoFightWorkForPlayer.h"
#include "game/CAutoFightWorkInterface.h"
#include "game/CFightWork.h"
#include "game/CFightWorkPending.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/military/CAutoBattleSelectList.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "ui/UIButton.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"

#include <cmath>
#include <new>
#include <string>

using namespace cocos2d;

namespace {

CAutoBattleMenuUI* s_autoBattleMenu = nullptr;

// The work type for which showColumn replaces the troops' own food with the city's.
constexpr int kCityDefenceWork = 7;

const char* viewerText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// A null parent, a missing child or a child that is not a Text is passed over silently, so callers
// can hand in the result of getChildByTag unchecked.
void setViewerText(Node* parent, int tag, const std::string& value)
{
    if (auto* text = parent ? dynamic_cast<ui::Text*>(parent->getChildByTag(tag)) : nullptr)
        text->setString(value);
}

// The player camp is tested for null before the comparison; otherwise a work without a camp would
// match a missing player camp and count as the player's.
bool isPlayersWork(const CWork* work)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    return work && player && work->getCamp() == player;
}

// The result points into the work itself, so it is good only as long as the work lives.
CTroops* troopsOf(CWork* work)
{
    return work ? &work->troops : nullptr;
}

// Units of the force and its reinforcements that still stand: soldiers left and not broken.
int standing(const CTroops* troops, const CTroops* reinforcements)
{
    int n = 0;
    // Either force may be null: the loop condition tests t before it asks for the count. With two
    // sound units, one broken unit and a reinforcement unit of 0 soldiers, the result is 2.
    for (const CTroops* t : {troops, reinforcements})
        for (int i = 0; t && i < t->usedCount(); ++i)
            n += t->units[i].soldiers > 0 && t->units[i].state == 0;
    return n;
}

} // namespace

CAutoBattleMenuUI* CAutoBattleMenuUI::getInstance()
{
    return screenSingleton(
        s_autoBattleMenu, [] { return new (std::nothrow) CAutoBattleMenuUI(); },
        [](CAutoBattleMenuUI* screen) { return screen->initScreen(); });
}

CAutoBattleMenuUI* CAutoBattleMenuUI::existing()
{
    return s_autoBattleMenu;
}

void CAutoBattleMenuUI::destroyInstance()
{
    // The shared CAutoBattleUI entry is emptied first, so it does not keep pointing at a dropped
    // screen. Another implementation installed there is left in place.
    if (s_autoBattleMenu && CAutoBattleUI::getInstance() == s_autoBattleMenu)
        CAutoBattleUI::install(nullptr);
    dropScreenSingleton(s_autoBattleMenu);
}

CAutoBattleMenuUI::~CAutoBattleMenuUI()
{
    // The Node base releases its children only after this body, so unlinkField can still reach
    // m_fieldCanvas here.
    unlinkField();
}

bool CAutoBattleMenuUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    if (!loadDialogLayout(this, kScreenFile, kBackdropTag, kPanelTag, m_backdrop, m_panel))
        return false;
    m_info = m_panel->getChildByTag(0);
    m_slider = m_info ? dynamic_cast<ui::Slider*>(m_info->getChildByTag(1)) : nullptr;
    auto* closeButton = dynamic_cast<ui::Button*>(m_panel->getChildByTag(2));
    m_endButton = dynamic_cast<ui::Button*>(m_panel->getChildByTag(3));
    Node* lists = m_panel->getChildByTag(77);
    Node* logArea = m_panel->getChildByTag(5);
    if (!m_info || !m_slider || !closeButton || !m_endButton || !lists || !logArea || !m_panel->getChildByTag(300))
        return false;
    // These holders are used later without a null check: 539 and 540 by resetDisplay and
    // showColumn, the other four by the loop below. A layout lacking one must fail here.
    for (int tag : {539, 540, 100, 101, 200, 201})
        if (m_info->getChildByTag(tag) == nullptr)
            return false;
    // The field is drawn downwards from its top-left corner, which stands on the placeholder's.
    Node* placeholder = m_panel->getChildByTag(300);
    // Node coordinates grow upwards, so the top-left corner is x 0 at the full content height. It
    // is handed over in world space, not in the panel's.
    const Vec2 corner = placeholder->convertToWorldSpace(Vec2(0, placeholder->getContentSize().height));
    m_fieldCanvas = CAutoBattleCanvas::create(corner);
    if (!m_fieldCanvas)
        return false;
    m_panel->addChild(m_fieldCanvas, placeholder->getLocalZOrder() + 1);
    closeButton->addClickEventListener([this](Ref* sender) { onClose(sender); });
    m_endButton->addClickEventListener([this](Ref* sender) { onEndFight(sender); });
    // Offered by each show, for a fight of the player's camp only.
    m_endButton->setVisible(false);
    m_leftList = CAutoBattleSelectList::create(35, 20, 252, 790, this);
    m_rightList = CAutoBattleSelectList::create(1660, 20, 252, 790, this);
    if (!m_leftList || !m_rightList)
        return false;
    for (CAutoBattleSelectList* list : {m_leftList, m_rightList}) {
        CGameListVertical2::fillGameList(list, nullptr, 0, nullptr, nullptr, false);
        lists->addChild(list);
    }
    m_log = MyRichText::create();
    if (m_log == nullptr)
        return false;
    m_log->setContentSize(logArea->getContentSize());
    m_log->setAlignment(1, 1);
    m_log->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_log->setPosition(logArea->getPosition());
    m_panel->addChild(m_log, logArea->getLocalZOrder() + 1);
    // Side 0 is the attacker with tags from 100, side 1 the defender with tags from 200.
    // showColumn and armyList count the sides the same way.
    for (int side = 0; side < 2; ++side) {
        m_heads[side] = CGeneralHead::createHead(4);
        m_flags[side] = CCampFlagIcon::create();
        Node* headHolder = m_info->getChildByTag(side == 0 ? 100 : 200);
        Node* flagHolder = m_info->getChildByTag(side == 0 ? 101 : 201);
        if (!m_heads[side] || !m_flags[side])
            return false;
        m_heads[side]->setPosition(Vec2(headHolder->getContentSize().width / 2, headHolder->getContentSize().height / 2));
        headHolder->addChild(m_heads[side]);
        m_flags[side]->setPosition(Vec2(flagHolder->getContentSize().width / 2, flagHolder->getContentSize().height / 2));
        flagHolder->addChild(m_flags[side]);
    }
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Follows attacker, fight data, pending state and automatic fight, and gives null as soon as one
// link is missing or the fight is of another type. The pointer is looked up afresh at each call
// and stays owned by the pending state, so callers must accept null and should not store it.
CAutoFightWorkInterface* CAutoBattleMenuUI::fightOf() const
{
    const TFightData* fight = m_attacker ? CFightWork::data(*m_attacker) : nullptr;
    if (!fight || !fight->pending || !fight->pending->autoFight)
        return nullptr;
    return dynamic_cast<CAutoFightWorkInterface*>(fight->pending->autoFight.get());
}

float CAutoBattleMenuUI::power(const CTroops* troops)
{
    if (troops == nullptr)
        return 0.f;
    const float soldiers = static_cast<float>(troops->getSoldierTotal());
    const CArmyType* type = troops->units[0].getArmyType();
    const CGeneral* leader = troops->getLeader();
    float first = 100.f;
    float second = 100.f;
    const int armyClass = type ? type->Class : 0;
    // The row is the army class, and its two entries are the abilities averaged into the leader's
    // factor. Row 0 only keeps the index equal to the class; without a leader, or with a class
    // outside 1 to 3, both abilities stay at 100.
    static constexpr int kAbilities[4][2] = {{0, 0}, {0, 8}, {1, 10}, {2, 11}};
    if (leader && armyClass >= 1 && armyClass <= 3) {
        first = static_cast<float>(leader->getAbility(kAbilities[armyClass][0]));
        second = static_cast<float>(leader->getAbility(kAbilities[armyClass][1]));
    }
    // tanh flattens the effect of very low and very high abilities, keeping the factor between 0.4
    // and about 1.84. Abilities of 100 and 100 give tanh(0.2) = 0.197 and a factor of about 1.26;
    // a sum of 180 gives about 1.12.
    const float factor = (((std::tanh((first + second - 180.f) / 100.f) + 1.4f) * 1.3f - 1.f) / 1.2f + 1.f) / 1.5f;
    return soldiers * factor * (type ? type->Ncoef : 0.f);
}

int CAutoBattleMenuUI::winChance(const CTroops* a, const CTroops* b)
{
    const float pa = power(a);
    const float total = pa + power(b);
    // No power on either side (no soldiers, or the blank army type): an even chance, not a division by zero.
    if (!(total > 0.f))
        return 50;
    // The fraction is cut off, not rounded: powers of 3000 and 1000 give 75, powers of 1 and 2
    // give 33.
    return static_cast<int>(pa / total * 100.f);
}

void CAutoBattleMenuUI::unlinkField()
{
    // The delegate is cleared while the link still yields the field; after unlink there would be
    // no way to reach it.
    if (kiwa::mebattle::CAutoBattleFiled* field = m_canvas.linkedField())
        field->setLogDelegate(nullptr);
    m_canvas.unlink();
    if (m_fieldCanvas)
        m_fieldCanvas->show(nullptr);
}

void CAutoBattleMenuUI::show(CWork* attacker, CWork* defender, int, int, int, kiwa::mebattle::CAutoBattleFiled* field,
                             std::function<void(unsigned)> onEndFight)
{
    // The soldier counts and the mode are not used. The marker -1 makes showFight refresh and
    // count as finished at once.
    showFight(attacker, defender, -1, field, std::move(onEndFight));
}

void CAutoBattleMenuUI::showFight(CWork* attacker, CWork* defender, int resultMarker,
                                  kiwa::mebattle::CAutoBattleFiled* field, std::function<void(unsigned)> onEndFight)
{
    m_attacker = attacker;
    m_defender = defender;
    m_endFight = std::move(onEndFight);
    // The old field stops telling its log here too: the viewer may go before it.
    unlinkField();
    if (field) {
        m_canvas.linkTo(field);
        // A field that is not an animated one casts to null, so the canvas then shows nothing
        // while the log still arrives.
        if (m_fieldCanvas)
            m_fieldCanvas->show(dynamic_cast<kiwa::mebattle::CAnimatedAutoBattleFiled*>(field));
        field->setLogDelegate(galehold::newDelegate(this, &CAutoBattleMenuUI::onBattleLog));
    }
    const CAutoFightWorkInterface* fight = fightOf();
    // A fight shown the first time (or shown again without its panels) starts from its works.
    if ((fight && fight->getFightDay() == 2) || m_attackerTroops == nullptr) {
        // Has to come before the two assignments, since resetDisplay sets all four troop pointers
        // to null.
        resetDisplay();
        m_attackerTroops = troopsOf(attacker);
        m_defenderTroops = troopsOf(defender);
        refresh();
    }
    // A viewer already on screen is not opened a second time; only its contents change on later
    // days.
    if (!isVisible()) {
        if (getParent() == nullptr)
            CPublicLayer::getInstance()->addChild(this);
        // Shown as the top screen, not only drawn on top: a talk box still open beneath would otherwise take the
        // clicks, the right click and Escape meant for the viewer that hides it.
        showScreen(this, this);
    }
    offerEndFight();
    // Cleared before the marker is looked at, so a marker of 0 or more leaves the viewer
    // unfinished. In that case the panels keep their contents unless the block above has just
    // filled them.
    m_finished = 0;
    if (resultMarker < 0) {
        refresh();
        m_finished = 1;
    }
    putBigMapRightPanelAside();
}

void CAutoBattleMenuUI::offerEndFight()
{
    // Without a callback there is nothing for the button to call, so it stays hidden even in the
    // player's own fight.
    const bool offered = m_endFight && (isPlayersWork(m_attacker) || isPlayersWork(m_defender));
    // A fight already asked to end keeps its button pressed when the viewer is opened on it again.
    const auto* own = dynamic_cast<const CAutoFightWorkForPlayer*>(fightOf());
    m_endButton->setVisible(offered);
    m_endButton->setEnabled(offered && !(own && own->getGoToBattleMap() != 0));
}

void CAutoBattleMenuUI::resetDisplay()
{
    // The reinforcements are dropped along with the main forces, as they belong to the fight shown
    // before. Callers follow this with new troops and a refresh.
    m_attackerTroops = m_attackerReinforcements = m_defenderTroops = m_defenderReinforcements = nullptr;
    m_info->getChildByTag(539)->setVisible(false);
    m_info->getChildByTag(540)->setVisible(false);
    const CAutoFightWorkInterface* fight = fightOf();
    char line[1024] = "";
    setViewerText(m_info->getChildByTag(0), 0,
                  formatText(line, sizeof line, viewerText(2867), fight ? fight->getBattleName() : ""));
    setViewerText(m_info->getChildByTag(2), 0, "0");
    for (CAutoBattleSelectList* list : {m_leftList, m_rightList})
        CGameListVertical2::fillGameList(list, nullptr, 0, nullptr, nullptr, false);
}

// The reinforcements are read from the fight each time, so a force that has joined since the last
// refresh appears. They are set before the two calls below, which both read them; without a fight
// they become null.
void CAutoBattleMenuUI::refresh()
{
    const CAutoFightWorkInterface* fight = fightOf();
    CWork* attackerHelp = fight ? fight->getAttackerReinforcement() : nullptr;
    CWork* defenderHelp = fight ? fight->getDefenderReinforcement() : nullptr;
    m_attackerReinforcements = troopsOf(attackerHelp);
    m_defenderReinforcements = troopsOf(defenderHelp);
    refreshInfo();
    fillArmyLists();
}

void CAutoBattleMenuUI::showColumn(bool attackerSide)
{
    const CTroops* troops = attackerSide ? m_attackerTroops : m_defenderTroops;
    const CTroops* help = attackerSide ? m_attackerReinforcements : m_defenderReinforcements;
    CWork* work = attackerSide ? m_attacker : m_defender;
    // Tags are this base plus a fixed offset, so one body serves both columns: the name is 102 for
    // the attacker and 202 for the defender.
    const int base = attackerSide ? 100 : 200;
    const int side = attackerSide ? 0 : 1;
    const CGeneral* leader = troops ? troops->getLeader() : nullptr;
    m_heads[side]->setGeneral(leader, 0);
    // The flag follows the leader's camp, not the work's; without a leader there is no flag and
    // the name stays "---".
    m_flags[side]->setCamp(leader ? leader->getCamp() : nullptr);
    char name[128] = "---";
    if (leader)
        leader->getFullName(name, sizeof name);
    // One buffer serves several texts: setViewerText takes a std::string, so each result is copied
    // before the next one overwrites it.
    char line[1024] = "";
    setViewerText(m_info, base + 2, name);
    setViewerText(m_info, base + 6, formatText(line, sizeof line, viewerText(8373), name));
    Node* row = m_info->getChildByTag(attackerSide ? 539 : 540);
    row->setVisible(help != nullptr);
    if (help) {
        setViewerText(row, base + 8, std::to_string(help->getSoldierTotal()));
        setViewerText(row, base + 9,
                      formatText(line, sizeof line, viewerText(8588), help->food, foodDays(*help, help->food)));
    }
    setViewerText(m_info, base + 3, std::to_string(troops ? troops->getSoldierTotal() : 0));
    int food = troops ? troops->food : 0;
    // A city's defenders eat from the city.
    if (!attackerSide && work && work->type == kCityDefenceWork && work->getGeneral() && work->getGeneral()->getCity())
        food = work->getGeneral()->getCity()->getEffectiveFood();
    setViewerText(m_info, base + 4,
                  formatText(line, sizeof line, viewerText(8588), food, troops ? foodDays(*troops, food) : 0));
    setViewerText(m_info->getChildByTag(base + 7), 0, std::to_string(standing(troops, help)));
}

void CAutoBattleMenuUI::refreshInfo()
{
    const CAutoFightWorkInterface* fight = fightOf();
    char line[1024] = "";
    setViewerText(m_info->getChildByTag(0), 0,
                  formatText(line, sizeof line, viewerText(2867), fight ? fight->getBattleName() : ""));
    setViewerText(m_info->getChildByTag(2), 0, std::to_string(fight ? fight->getFightDay() : 0));
    // Only the two main forces are weighed; reinforcements count among the standing units but do
    // not move the bar.
    m_slider->setPercent(winChance(m_attackerTroops, m_defenderTroops));
    showColumn(true);
    showColumn(false);
}

void CAutoBattleMenuUI::fillArmyLists()
{
    for (int side = 0; side < 2; ++side) {
        std::vector<void*> units;
        CTroops* own = side == 0 ? m_attackerTroops : m_defenderTroops;
        CTroops* help = side == 0 ? m_attackerReinforcements : m_defenderReinforcements;
        for (CTroops* t : {own, help})
            for (int i = 0; t && i < t->usedCount(); ++i) {
                // Taken by reference because the marks below are written into the unit itself and
                // the list receives its address.
                CArmyUnit& unit = t->units[i];
                if (unit.getGeneral() == nullptr)
                    continue;
                // The list picks the unit's picture from these two marks, so they must be set
                // before fillGameList. A reinforcement unit not under its own force's leader gets
                // 1 and 1.
                unit.listSide = t == help ? 1 : 0;
                unit.notLeaderUnit = unit.getGeneral() != t->getLeader() ? 1 : 0;
                units.push_back(&unit);
            }
        CGameListVertical2::fillGameList(armyList(side), &units, 0, nullptr, nullptr, true);
    }
}

void CAutoBattleMenuUI::onBattleLog(const char* text)
{
    // A null text becomes an empty line. The copy is kept for lastLogLine and replaces the line
    // before it.
    m_lastLog = text ? text : "";
    m_log->setMarkup(m_lastLog.c_str());
}

void CAutoBattleMenuUI::close()
{
    if (m_attacker)
        CTurnBased::getInstance()->refreshBigMapMusic();
    m_log->clear();
    m_lastLog.clear();
    CAutoBattleUI::setWatchedFightId(-1);
    unlinkField();
    // With m_attackerTroops null, the next showFight resets the display whatever day the fight has
    // reached.
    m_attackerTroops = m_attackerReinforcements = m_defenderTroops = m_defenderReinforcements = nullptr;
    // close may also be called while the viewer is hidden; there is then no screen to take down,
    // but the clearing above still happens.
    if (isVisible())
        closeScreen(this);
    giveBigMapRightPanelBack();
}

// The big map's right panel stands aside while a fight is watched over the map and is given back as it stood
// when the viewer closes; a viewer detached as the map lets its resources go leaves it to the map.
void CAutoBattleMenuUI::putBigMapRightPanelAside()
{
    CBigMapUI* map = CBigMapUI::existing();
    cocos2d::Node* panel = map ? map->rightPanel() : nullptr;
    // The second test keeps a later showFight from saving again: the panel is hidden by then, so
    // false would be recorded and the panel would stay hidden after closing.
    if (panel == nullptr || m_rightPanelAside)
        return;
    m_rightPanelAside = true;
    m_rightPanelWasShown = panel->isVisible();
    panel->setVisible(false);
}

void CAutoBattleMenuUI::giveBigMapRightPanelBack()
{
    if (!m_rightPanelAside)
        return;
    m_rightPanelAside = false;
    // The map is looked up again instead of being remembered, as it may have gone in the meantime;
    // then there is nothing to restore.
    CBigMapUI* map = CBigMapUI::existing();
    if (cocos2d::Node* panel = map ? map->rightPanel() : nullptr)
        panel->setVisible(m_rightPanelWasShown);
}

void CAutoBattleMenuUI::detach()
{
    CAutoBattleUI::setWatchedFightId(-1);
    unlinkField();
    m_attackerTroops = m_attackerReinforcements = m_defenderTroops = m_defenderReinforcements = nullptr;
    closeScreen(this);
}

void CAutoBattleMenuUI::onClose(Ref*)
{
    SoundManager::getInstance()->playUISound(1);
    // close does not touch m_finished, so the handler sets it here.
    m_finished = 1;
    close();
}

void CAutoBattleMenuUI::onEndFight(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    // The press takes effect only if the works still judge their battle as 1; otherwise the button
    // stays usable.
    if (m_attacker && m_defender && m_attacker->judgeBattle(m_defender) == 1) {
        if (m_endFight)
            m_endFight(1);
        // Stops a second click from running the callback again. offerEndFight decides anew at the
        // next showFight.
        m_endButton->setEnabled(false);
    }
}

void CAutoBattleMenuUI::onMouseRightUp(EventMouse*, int)
{
    close();
}
