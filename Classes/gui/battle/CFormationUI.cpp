/*
 * Lays out both armies before a fight, lets the player arrange his own and reports how the fight
 * is to be run. open reads the two marches into slots, gives the player format 0 and the enemy a
 * random one; choosing a format or dragging a token then moves the player's slots between cells.
 * Each such change is published to CAutoFightWorkForPlayer, where the cells can be read without
 * this screen. Scouting costs money and may reveal the enemy's format and units. An answer button
 * publishes once more and calls the result delegate with its code.
 */
#include "gui/battle/CFormationUI.h"

#include "battlefield/CBattleFieldInfoManager.h"
#include "game/orders/Treasury.h"
#include "gui/framework/CPublicLayer.h"
#include "common/BgMusicConfigManager.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "game/ArmyStrength.h"
#include "game/CArmyUnitPowers.h"
#include "game/CAutoFightWorkForPlayer.h"
#include "general/CWork.h"
#include "game/FightCodes.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/battle/BattleHudTags.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/battle/CFormationUI1.h"
#include "gui/battle/TroopsDetails.h"
#include "system/SetInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "ui/UIButton.h"
#include "ui/UIHelper.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <algorithm>
#include <cmath>
#include <new>

using namespace cocos2d;

namespace {

CFormationUI* s_formationUI = nullptr;

constexpr int kBackgroundNode = 1001;
constexpr int kBackgroundPicture = 2337;
constexpr int kTitleNode = 1011;
constexpr int kSideButtons = 1003;
constexpr int kAttackerSide = 1004;
constexpr int kDefenderSide = 1005;
constexpr int kDefenceMarks = 1014;
constexpr int kPlayerTemplate = 10000;
constexpr int kEnemyTemplate = 20000;
// Opacities of a token's background, its child with tag 4; 0 makes that background invisible.
constexpr int kSelectedOpacity = 108;
constexpr int kDraggedOpacity = 50;
// The first special cities: a defender who stays there is no automatic fight.
constexpr int kFirstSpecialCity = 127;
// The range includes both ends, so the ids are 127, 128, 129 and 130.
constexpr int kLastSpecialCity = 130;
constexpr int kScoutAbility = 17;

constexpr const char* kPanelPlain = "elements/a1/battlefield_2_1.png";
constexpr const char* kPanelLit = "elements/a1/battlefield_2.png";

const char* formationText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// Does nothing when the parent or the text child is missing, so a label absent from the layout is
// simply left out.
void setTextOf(Node* parent, int tag, const std::string& value)
{
    if (auto* text = parent ? dynamic_cast<ui::Text*>(parent->getChildByTag(tag)) : nullptr)
        text->setString(value);
}

// The caption a button carries in its first text child.
void setButtonCaption(ui::Button* button, const std::string& value)
{
    if (button == nullptr)
        return;
    // Only the first text child is set; a second one would keep what the layout file gave it.
    for (Node* child : button->getChildren())
        if (auto* text = dynamic_cast<ui::Text*>(child)) {
            text->setString(value);
            return;
        }
}

// The class picture of a unit: the leader's own set, then the others'.
const char* classPicture(int armyClass, bool leader)
{
    if (armyClass == 2)
        return leader ? "elements/a1/battlefield_21_1.png" : "elements/a1/battlefield_21_4.png";
    if (armyClass == 3)
        return leader ? "elements/a1/battlefield_21_0.png" : "elements/a1/battlefield_21_3.png";
    // Class 1 lands here, and so does class 0, which fillFigures gives to a unit without an army
    // type.
    return leader ? "elements/a1/battlefield_21_2.png" : "elements/a1/battlefield_21_5.png";
}

void setPicture(Node* node, const char* frame)
{
    if (auto* image = dynamic_cast<ui::ImageView*>(node))
        image->loadTexture(frame, ui::Widget::TextureResType::PLIST);
}

ui::Widget* cloneWidget(ui::Widget* model)
{
    return model ? model->clone() : nullptr;
}

// A portrait in the holder node, at the point given in the holder's own space.
void putPortrait(Node* holder, const CGeneral* general, int sizeKind, Vec2 at, float scaleOfRoom)
{
    if (holder == nullptr)
        return;
    // The old head goes first, so repeated refreshes do not stack portraits. It is gone even when
    // no new head can be made.
    holder->removeAllChildren();
    CGeneralHead* head = CGeneralHead::createHead(sizeKind);
    if (head == nullptr)
        return;
    head->setGeneral(general, 0);
    head->setAnchorPoint(Vec2(0.5f, 0.5f));
    head->setPosition(at);
    // Drawn within the holder, whatever the size kind's own frame (the head itself has no size: its frame is
    // what it covers).
    const Size frame = head->getFrameSize();
    const float side = std::max(frame.width, frame.height);
    const float room = std::min(holder->getContentSize().width, holder->getContentSize().height) * scaleOfRoom;
    // Shrinks but does not enlarge. A holder of 60 by 90 with scaleOfRoom 1 has a room of 60, so a
    // head whose longer side is 100 is drawn at 0.6, while one of 50 keeps its size.
    if (side > 0 && room > 0 && side > room)
        head->setScale(room / side);
    holder->addChild(head);
}

// A unit needs both a general and soldiers to take a slot; fillFigures passes over the others.
bool hasFighter(const CArmyUnit& unit)
{
    return unit.getGeneral() != nullptr && unit.getSoldiers() > 0;
}

} // namespace

CFormationUI* CFormationUI::getInstance()
{
    return screenSingleton(
        s_formationUI, [] { return new (std::nothrow) CFormationUI(); },
        [](CFormationUI* screen) { return screen->initScreen(); });
}

CFormationUI* CFormationUI::existing()
{
    return s_formationUI;
}

// The hook through which a chosen format reaches this screen. Being a function-local static, it is
// ready at the first call, whichever source file makes it. initScreen fills it and the destructor
// empties it.
std::function<void(int)>& CFormationUI::formatChosen()
{
    static std::function<void(int)> chosen;
    return chosen;
}

bool CFormationUI::isShown()
{
    return s_formationUI && s_formationUI->isVisible();
}

void CFormationUI::destroyInstance()
{
    // Taken off the open-screen stack before the drop, so that the stack is not left with a screen
    // that is gone.
    if (s_formationUI)
        removeOpenScreen(s_formationUI);
    dropScreenSingleton(s_formationUI);
}

CFormationUI::~CFormationUI()
{
    if (formatChosen())
        formatChosen() = nullptr;
}

// Entry i is the starting cell of slot i, so the order of the list decides which unit stands
// where; slot 0, the leader's, gets the first cell.
std::array<std::pair<int, int>, CFormationUI::kSlots> CFormationUI::formatCells(int format)
{
    // The fight's cells name the format's column first and its row second.
    const CAutoFightWorkForPlayer::FormationCells cells = CAutoFightWorkForPlayer::getFormationCells(format);
    std::array<std::pair<int, int>, kSlots> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {cells[i].first, cells[i].second};
    return out;
}

// Maps a format's cell onto the one grid both sides share. Cell (1, 1) becomes column 2, row 1 for
// the attacker and column 6, row 3 for the defender. The defender's half is the attacker's turned
// by 180 degrees about column 4, row 2, so the same format faces the enemy on either side.
std::pair<int, int> CFormationUI::screenCell(std::pair<int, int> cell, bool attacker)
{
    // Column 0 of either side stands next to the empty middle column 4.
    if (attacker)
        return {3 - cell.first, cell.second};
    return {cell.first + 5, 4 - cell.second};
}

// Finds and tests the nodes that the rest of the class uses unchecked; when one of those is
// missing the build fails. Node lookups, cloning and handlers all happen once here, and open only
// refills and shows what was built.
bool CFormationUI::initScreen()
{
    if (!Layer::init())
        return false;
    CLanguageManager::getInstance();
    m_root = loadScreenLayout(this, kScreenFile);
    if (m_root == nullptr)
        return false;
    if (auto* background = dynamic_cast<ui::ImageView*>(findByTagPath(m_root, "1001/2337")))
        background->ignoreContentAdaptWithSize(false);
    m_title = m_root->getChildByTag(kTitleNode);
    m_attackerSide = m_root->getChildByTag(kAttackerSide);
    m_defenderSide = m_root->getChildByTag(kDefenderSide);
    m_sideButtons = m_root->getChildByTag(kSideButtons);
    m_defenceMarks = m_root->getChildByTag(kDefenceMarks);
    m_playerTemplate = dynamic_cast<ui::Widget*>(m_root->getChildByTag(kPlayerTemplate));
    m_enemyTemplate = dynamic_cast<ui::Widget*>(m_root->getChildByTag(kEnemyTemplate));
    Node* panelParent = findByTagPath(m_root, "1012/0/0");
    auto* firstPanel = panelParent ? dynamic_cast<ui::Widget*>(panelParent->getChildByTag(0)) : nullptr;
    if (!m_title || !m_attackerSide || !m_defenderSide || !m_sideButtons || !m_defenceMarks || !m_playerTemplate ||
        !m_enemyTemplate || !firstPanel || !m_root->getChildByTag(kBackgroundNode))
        return false;
    const std::pair<int, int> answers[] = {{kAutoBattleTag, 71067}, {kBattleMapTag, 71068}, {kQuickBattleTag, 4008}};
    for (const auto& [tag, caption] : answers) {
        ui::Button* button = answerButton(tag);
        if (button == nullptr)
            return false;
        setButtonCaption(button, formationText(caption));
    }
    answerButton(kAutoBattleTag)->addClickEventListener([this](Ref* sender) { onAutoBattle(sender); });
    answerButton(kBattleMapTag)->addClickEventListener([this](Ref* sender) { onBattleMap(sender); });
    answerButton(kQuickBattleTag)->addClickEventListener([this](Ref* sender) { onQuickBattle(sender); });
    // All four side buttons are checked before one is wired, so the casts below need no tests of
    // their own.
    for (int tag : {0, 1, 3, 4})
        if (dynamic_cast<ui::Button*>(m_sideButtons->getChildByTag(tag)) == nullptr)
            return false;
    dynamic_cast<ui::Button*>(m_sideButtons->getChildByTag(0))->addClickEventListener([this](Ref* s) { onPlayerTroops(s); });
    dynamic_cast<ui::Button*>(m_sideButtons->getChildByTag(1))->addClickEventListener([this](Ref* s) { onEnemyTroops(s); });
    // Tags 3 and 4 trade roles with the player's side: an attacker has the format on 4 and the
    // scout on 3, a defender the other way round. The side changes from fight to fight, so the
    // choice is made at the press and not when the handler is attached.
    for (int tag : {3, 4})
        dynamic_cast<ui::Button*>(m_sideButtons->getChildByTag(tag))->addClickEventListener([this](Ref* sender) {
            if (sender == formationButton())
                onFormationButton(sender);
            else
                onScoutButton(sender);
        });
    // Looks the screen up instead of capturing it, so a call that comes after the screen is
    // dropped does nothing.
    formatChosen() = [](int format) {
        if (CFormationUI* screen = CFormationUI::existing())
            screen->applyFormat(format);
    };

    clearSlots();
    // The city's defences: a column of towers and two walls, all hidden until a siege shows them.
    auto* tower = dynamic_cast<ui::Widget*>(m_defenceMarks->getChildByTag(10));
    auto* wall = dynamic_cast<ui::Widget*>(m_defenceMarks->getChildByTag(0));
    // These two templates are optional. Without them the mark lists stay empty and a siege shows
    // no marks, though its wall and tower levels are still set.
    if (tower && wall) {
        // Marks are stacked downward by this step. With a tower 56 high it is 60: the towers stand
        // 0, 60, 120 and 180 below their template, and the two walls 0 and 120 below theirs.
        const float step = tower->getContentSize().height + 4.f;
        for (int i = 0; i < 4; ++i) {
            ui::Widget* mark = cloneWidget(tower);
            const bool high = i % 2 == 0;
            setPicture(mark, high ? "elements/a1/new_public_63_4.png" : "elements/a1/new_public_63_3.png");
            setTextOf(mark, 0, high ? "70" : "60");
            mark->setPositionY(tower->getPositionY() - static_cast<float>(i) * step);
            mark->setVisible(false);
            m_defenceMarks->addChild(mark);
            m_towerMarks.push_back(mark);
        }
        for (int i = 0; i < 2; ++i) {
            ui::Widget* mark = cloneWidget(wall);
            setPicture(mark, "elements/a1/new_public_63_1.png");
            setTextOf(mark, 0, "60");
            mark->setPositionY(wall->getPositionY() - static_cast<float>(i) * 2.f * step);
            mark->setVisible(false);
            m_defenceMarks->addChild(mark);
            m_wallMarks.push_back(mark);
        }
        // The templates were only needed for cloning; prepareCityDefence shows the clones.
        tower->setVisible(false);
        wall->setVisible(false);
    }

    // The unit panels: the file's first, then five clones below it.
    firstPanel->setSwallowTouches(false);
    m_panels[0] = firstPanel;
    const float pitch = firstPanel->getContentSize().height + 9.f;
    for (int i = 1; i < kSlots; ++i) {
        ui::Widget* panel = cloneWidget(firstPanel);
        // The tag is the slot number that onUnitPanel reads back. The first panel was found by tag
        // 0, so it already fits.
        panel->setTag(i);
        panel->setPositionY(firstPanel->getPositionY() - static_cast<float>(i) * pitch);
        panelParent->addChild(panel);
        m_panels[std::size_t(i)] = panel;
    }
    for (Node* panel : m_panels) {
        auto* widget = static_cast<ui::Widget*>(panel);
        widget->setTouchEnabled(true);
        widget->addClickEventListener([this](Ref* sender) { onUnitPanel(sender); });
    }

    m_playerTemplate->setVisible(false);
    m_enemyTemplate->setVisible(false);
    if (Node* background = m_playerTemplate->getChildByTag(4))
        background->setLocalZOrder(999);
    Node* tokenParent = m_playerTemplate->getParent();
    // Each enemy slot gets two looks: a token for portrait and soldiers, cloned from the player's
    // template, and a plain marker from the enemy's. placeEnemy shows one or the other, depending
    // on what scouting found.
    for (int i = 0; i < kSlots; ++i) {
        m_enemyTokens[std::size_t(i)] = cloneWidget(m_playerTemplate);
        m_enemyTokens[std::size_t(i)]->setTouchEnabled(false);
        m_enemyMarkers[std::size_t(i)] = cloneWidget(m_enemyTemplate);
    }
    m_playerTemplate->setTouchEnabled(true);
    // The player's slots get two kinds as well: a draggable token for a unit and a marker for an
    // empty cell. open picks one of them for each slot.
    for (int i = 0; i < kSlots; ++i) {
        ui::Widget* token = cloneWidget(m_playerTemplate);
        token->setTouchEnabled(true);
        token->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type) { onTokenTouch(sender, type); });
        m_dragTokens[std::size_t(i)] = token;
        m_plainMarkers[std::size_t(i)] = cloneWidget(m_enemyTemplate);
    }
    for (auto* list : {&m_enemyTokens, &m_enemyMarkers, &m_dragTokens, &m_plainMarkers})
        for (ui::Widget* token : *list) {
            // Order 1 is also what onTokenTouch restores after it has lifted a dragged token to
            // 999.
            token->setVisible(false);
            tokenParent->addChild(token, 1);
        }

    setVisible(false);
    // The file's root is the design-sized frame of the whole screen: it is centred on its middle.
    m_root->setAnchorPoint(Vec2(0.5f, 0.5f));
    centerDesignSizedOnScreen(m_root, false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Looks among the root's direct children first, then through the whole widget tree under the
// background node, so a button may sit in either place in the layout.
ui::Button* CFormationUI::answerButton(int tag) const
{
    auto* root = dynamic_cast<ui::Widget*>(m_root ? m_root->getChildByTag(kBackgroundNode) : nullptr);
    Node* found = m_root ? m_root->getChildByTag(tag) : nullptr;
    if (found == nullptr && root)
        found = ui::Helper::seekWidgetByTag(root, tag);
    return dynamic_cast<ui::Button*>(found);
}

// Depends on m_playerIsAttacker, so the answer is right only after open has settled the side for
// the current fight. scoutButton returns the other button of the pair.
ui::Button* CFormationUI::formationButton() const
{
    return dynamic_cast<ui::Button*>(m_sideButtons ? m_sideButtons->getChildByTag(m_playerIsAttacker ? 4 : 3) : nullptr);
}

ui::Button* CFormationUI::scoutButton() const
{
    return dynamic_cast<ui::Button*>(m_sideButtons ? m_sideButtons->getChildByTag(m_playerIsAttacker ? 3 : 4) : nullptr);
}

std::string CFormationUI::textOf(const Node* parent, int tag)
{
    const auto* text = parent ? dynamic_cast<const ui::Text*>(parent->getChildByTag(tag)) : nullptr;
    return text ? text->getString() : std::string();
}

void CFormationUI::setResultDelegate(galehold::IDelegate1<int>* delegate)
{
    m_result.reset(delegate);
}

// Wipes both sides completely, tokens and cells included, so open has to hand out tokens and cells
// again afterwards.
void CFormationUI::clearSlots()
{
    for (auto* slots : {&m_playerSlots, &m_enemySlots})
        for (int i = 0; i < kSlots; ++i) {
            (*slots)[std::size_t(i)] = FormationSlot();
            (*slots)[std::size_t(i)].slotIndex = i;
        }
}

// Packs the units that can fight into the leading slots: if units 0 and 2 have fighters and unit 1
// has none, they land in slots 0 and 1 and count is 2. A slot number is therefore not a unit
// number. Token, cell and position are left alone, so the figures can be filled again without
// undoing the player's arrangement.
void CFormationUI::fillFigures(std::array<FormationSlot, kSlots>& slots, const CTroops* troops, int& count) const
{
    count = 0;
    if (troops == nullptr)
        return;
    for (int i = 0; i < troops->usedCount() && count < kSlots; ++i) {
        const CArmyUnit& unit = troops->units[i];
        if (!hasFighter(unit))
            continue;
        FormationSlot& slot = slots[std::size_t(count++)];
        // Points into the troops themselves, not to a copy, so a slot must not be used once its
        // work is gone.
        slot.unit = const_cast<CArmyUnit*>(&unit);
        slot.soldiers = unit.getSoldiers();
        slot.attack = static_cast<int>(unitAttackPower(unit, unit.getGeneral(), unit.getViceGeneral()));
        slot.defence = static_cast<int>(unitDefencePower(unit, unit.getGeneral(), unit.getViceGeneral()));
        const CArmyType* type = unit.getArmyType();
        slot.armyClass = type ? type->Class : 0;
    }
    // The first unit with a fighter leads, whatever its place among the troops.
    slots[0].leader = 1;
}

// Raises defence in place, so it must follow a fresh fillFigures: run twice, format 0 would take a
// leader's 100 to 120 and then to 144. Format 0 favours the leader by 1.2; formats 6, 7 and 9
// favour classes 2, 1 and 3 by 1.1. The cast drops the fraction, so 505 becomes 555.
void CFormationUI::applyFormatBonus()
{
    for (int i = 0; i < m_playerCount; ++i) {
        FormationSlot& slot = m_playerSlots[std::size_t(i)];
        float factor = 1.f;
        if (m_playerFormat == 0 && slot.leader)
            factor = 1.2f;
        else if ((m_playerFormat == 6 && slot.armyClass == 2) || (m_playerFormat == 7 && slot.armyClass == 1) ||
                 (m_playerFormat == 9 && slot.armyClass == 3))
            factor = 1.1f;
        if (factor != 1.f)
            slot.defence = static_cast<int>(static_cast<float>(slot.defence) * factor);
    }
}

// Starts a new fight on the same reused screen. The order matters: the player's side is settled
// before the format or scout button is asked for, slots are filled before tokens are handed out,
// and tokens are handed out before applyFormat places them.
void CFormationUI::open(CWork* attacker, CWork* defender, int kind)
{
    std::string music;
    CBgMusicConfigManager::getInstance()->getRandomMusic("battlefieldLayoutBg", music);
    // When no name comes back, the music already playing goes on.
    if (!music.empty())
        SoundManager::getInstance()->playMusic(music, true);
    m_kind = kind;
    m_attacker = attacker;
    m_defender = defender;
    answerButton(kQuickBattleTag)->setEnabled(true);
    answerButton(kBattleMapTag)->setEnabled(theSetInfo().functionMode == 1);
    const CGeneral* defending = defender ? defender->getGeneral() : nullptr;
    // A defender without a general, or whose general is in no city, is not a special stay and
    // keeps the automatic battle.
    const CCity* stay = defending ? defending->getCity() : nullptr;
    const bool specialStay = stay && stay->getId() >= kFirstSpecialCity && stay->getId() <= kLastSpecialCity;
    answerButton(kAutoBattleTag)->setEnabled(!specialStay);

    // Nothing is selected; highlightPanel ignores -1.
    m_selectedSlot = -1;
    clearSlots();
    for (auto* list : {&m_enemyTokens, &m_enemyMarkers, &m_dragTokens, &m_plainMarkers})
        for (ui::Widget* token : *list)
            token->setVisible(false);
    for (Node* mark : m_towerMarks)
        mark->setVisible(false);
    for (Node* mark : m_wallMarks)
        mark->setVisible(false);
    m_wallLevel = m_towerLevel = 0;

    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // The player counts as the defender whenever the attacker's camp is not his, also when there
    // is no attacker or no player camp.
    m_playerIsAttacker = attacker && player && attacker->getCamp() == player;
    m_playerWork = m_playerIsAttacker ? attacker : defender;
    m_enemyWork = m_playerIsAttacker ? defender : attacker;
    if (kind == 1) {
        // Runs after the levels and marks were cleared above, because it only ever raises them. A
        // player who defends in a siege also loses the quick battle that was switched on earlier.
        prepareCityDefence();
        if (!m_playerIsAttacker)
            answerButton(kQuickBattleTag)->setEnabled(false);
    }
    // A city's defender in one of the special cities, outside the battle-map mode, would have no answer
    // left at all and the fight would wait for good: the automatic battle stays open to him.
    if (!answerButton(kQuickBattleTag)->isEnabled() && !answerButton(kBattleMapTag)->isEnabled() &&
        !answerButton(kAutoBattleTag)->isEnabled())
        answerButton(kAutoBattleTag)->setEnabled(true);

    // The title: what kind of battle, and where.
    setTextOf(m_title, 1, formationText(6626));
    char line[1024] = "";
    std::string place;
    // place stays empty when no field is found at the attacker's position, or when the defending
    // leader has no city; the title is then built with an empty name.
    if (kind == 0 && attacker) {
        const TBattleFieldInfo* field =
            CBattleFieldInfoManager::getInstance()->findAt(attacker->posx / 36, attacker->posy / 36);
        if (field)
            place = formationText(field->id);
    } else if (kind == 1 && defender && defender->troops.getLeader() && defender->troops.getLeader()->getCity()) {
        place = defender->troops.getLeader()->getCity()->getName();
    }
    setTextOf(m_title, 0, formatText(line, sizeof line, formationText(2867), place.c_str()));
    setTextOf(m_title, 2, formationText(kind == 0 ? 71062 : m_playerIsAttacker ? 71063 : 71064));

    fillFigures(m_playerSlots, m_playerWork ? &m_playerWork->troops : nullptr, m_playerCount);
    fillFigures(m_enemySlots, m_enemyWork ? &m_enemyWork->troops : nullptr, m_enemyCount);
    m_playerFormat = 0;
    m_ownNote = kOwnSideNote;
    // A slot without a unit gets a marker as its token, so applyFormat places it like the others
    // and a dragged unit can trade cells with it.
    for (int i = 0; i < kSlots; ++i)
        m_playerSlots[std::size_t(i)].token =
            m_playerCount > i ? m_dragTokens[std::size_t(i)] : m_plainMarkers[std::size_t(i)];
    refreshSidePanels();
    refreshTokens();
    setButtonCaption(scoutButton(), formationText(71055));
    formationButton()->setEnabled(true);
    scoutButton()->setEnabled(true);
    applyFormat(0);

    // Drawn anew for each fight. The player learns it only if onScoutAnswer puts its name on the
    // scout button.
    m_enemyFormat = randomBelow(kFormats);
    const auto enemyCells = formatCells(m_enemyFormat);
    for (int i = 0; i < kSlots; ++i) {
        m_enemySlots[std::size_t(i)].column = enemyCells[std::size_t(i)].first;
        m_enemySlots[std::size_t(i)].row = enemyCells[std::size_t(i)].second;
    }
    m_enemySlots[0].leader = 1;
    // applyFormat has already published once, with the enemy's format and cells not yet drawn.
    // This second call replaces that placement with the real one.
    publishPlacement();

    // Puts the screen back on the public layer if it was detached after it was built.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CFormationUI::close()
{
    closeScreen(this);
}

// In a siege the defender is shown with the city's money and food instead of the march's own.
// These go into the copy m_siegeDefenders, so the real troops stay unchanged. The next call for
// the defender writes over that copy, so the returned pointer should not be kept as a snapshot.
CTroops* CFormationUI::shownTroops(bool attackerSide)
{
    CWork* work = attackerSide ? m_attacker : m_defender;
    if (work == nullptr)
        return nullptr;
    const CCity* city = work->getGeneral() ? work->getGeneral()->getCity() : nullptr;
    if (attackerSide || m_kind != 1 || city == nullptr)
        return &work->troops;
    m_siegeDefenders = work->troops;
    m_siegeDefenders.money = city->getEffectiveMoney();
    m_siegeDefenders.food = city->getEffectiveFood();
    return &m_siegeDefenders;
}

// The panels go by attacker and defender, while the unit counts go by player and enemy; own links
// the two. The note in m_ownNote is visible on the player's panel alone.
void CFormationUI::refreshSidePanels()
{
    for (bool attackerSide : {true, false}) {
        Node* panel = sideNode(attackerSide);
        const CTroops* troops = shownTroops(attackerSide);
        const int money = troops ? troops->money : 0;
        const int food = troops ? troops->food : 0;
        char line[1024] = "";
        setTextOf(panel, 7, std::to_string(money));
        setTextOf(panel, 8, formatText(line, sizeof line, formationText(8588), food, troops ? foodDays(*troops, food) : 0));
        const bool own = attackerSide == m_playerIsAttacker;
        setTextOf(panel, 1, std::to_string(own ? m_playerCount : m_enemyCount));
        setTextOf(panel, 2, std::to_string(troops ? troops->getSoldierTotal() : 0));
        setTextOf(panel, 9, formationText(71050));
        if (Node* mark = panel->getChildByTag(10)) {
            mark->setVisible(own);
            setTextOf(panel, 10, formationText(m_ownNote));
        }
    }
}

// Stops at m_playerCount, since the later slots hold markers with nothing to fill. Below that
// count fillFigures has set slot.unit, so it is used without a test.
void CFormationUI::refreshTokens()
{
    for (int i = 0; i < m_playerCount; ++i) {
        const FormationSlot& slot = m_playerSlots[std::size_t(i)];
        ui::Widget* token = m_dragTokens[std::size_t(i)];
        Node* holder = token->getChildByTag(1);
        const Size size = token->getContentSize();
        // The head belongs at the middle of the token, at 60 percent of its height, but
        // putPortrait takes a point in the holder's space, so the point travels through world
        // space. The holder is the token's child, so it does not matter that the token has not
        // been placed yet.
        if (holder)
            putPortrait(holder, slot.unit->getGeneral(), 6,
                        holder->convertToNodeSpace(token->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.6f))),
                        0.72f);
        setTextOf(token, 2, std::to_string(slot.soldiers));
        setPicture(token->getChildByTag(3), classPicture(slot.armyClass, slot.leader != 0));
    }
}

// Panels from m_playerCount on are hidden, not emptied, and may still hold the figures of an
// earlier fight.
void CFormationUI::refreshUnitPanels()
{
    char name[128];
    for (int i = 0; i < kSlots; ++i) {
        Node* panel = m_panels[std::size_t(i)];
        panel->setVisible(i < m_playerCount);
        if (i >= m_playerCount)
            continue;
        const FormationSlot& slot = m_playerSlots[std::size_t(i)];
        const CGeneral* general = slot.unit ? slot.unit->getGeneral() : nullptr;
        setTextOf(panel, 1, general ? general->getFullName(name, sizeof name) : "---");
        setTextOf(panel, 5, std::to_string(slot.attack));
        setTextOf(panel, 7, std::to_string(slot.defence));
        setTextOf(panel, 8, std::to_string(slot.soldiers));
        setPicture(panel->getChildByTag(6), classPicture(slot.armyClass, i == 0));
        if (Node* holder = panel->getChildByTag(0))
            putPortrait(holder, general, 5, Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2),
                        1.f);
    }
}

// A number out of range becomes format 0. Each slot goes back to the format's own cell, so swaps
// made by dragging are lost, even when the same format is chosen again.
void CFormationUI::applyFormat(int format)
{
    if (format < 0 || format >= kFormats)
        format = 0;
    m_playerFormat = format;
    const auto cells = formatCells(format);
    ui::Widget* model = m_playerTemplate;
    const Size size = model->getContentSize();
    for (int i = 0; i < kSlots; ++i) {
        FormationSlot& slot = m_playerSlots[std::size_t(i)];
        slot.column = cells[std::size_t(i)].first;
        slot.row = cells[std::size_t(i)].second;
        const auto [column, row] = screenCell(cells[std::size_t(i)], m_playerIsAttacker);
        // Rows count downward while y grows upward, hence the minus. Column 2, row 1 lies two
        // widths and two gaps to the right of the template, and one height and one gap below it.
        slot.position = Vec2(model->getPositionX() + static_cast<float>(column) * (size.width + kGapX),
                             model->getPositionY() - static_cast<float>(row) * (size.height + kGapY));
        if (slot.token) {
            slot.token->setPosition(slot.position);
            // onTokenTouch subtracts the same base to get the slot back.
            slot.token->setTag(kTokenTagBase + i);
            slot.token->setVisible(true);
        }
    }
    // The format captions are consecutive texts, so format 6 uses text 71006.
    setButtonCaption(formationButton(), formationText(71000 + format));
    // The figures are read afresh before the bonus is applied; otherwise the bonus of the last
    // format would stay in and the new one would come on top.
    fillFigures(m_playerSlots, m_playerWork ? &m_playerWork->troops : nullptr, m_playerCount);
    fillFigures(m_enemySlots, m_enemyWork ? &m_enemyWork->troops : nullptr, m_enemyCount);
    applyFormatBonus();
    refreshUnitPanels();
    publishPlacement();
}

// Sorts player and enemy into attacker and defender. The cells go out as the format counts them,
// before screenCell turns them into grid positions. Entry i belongs to slot i, and slots without a
// unit are included.
void CFormationUI::publishPlacement() const
{
    CAutoFightWorkForPlayer::Placement placement;
    placement.attacker = m_attacker;
    placement.defender = m_defender;
    const int& attackerFormat = m_playerIsAttacker ? m_playerFormat : m_enemyFormat;
    const int& defenderFormat = m_playerIsAttacker ? m_enemyFormat : m_playerFormat;
    placement.attackerFormation = attackerFormat;
    placement.defenderFormation = defenderFormat;
    const auto cellsOf = [](const std::array<FormationSlot, kSlots>& slots) {
        std::vector<CAutoFightWorkForPlayer::Cell> cells;
        for (const FormationSlot& slot : slots)
            cells.emplace_back(slot.column, slot.row);
        return cells;
    };
    placement.attackerCells = cellsOf(m_playerIsAttacker ? m_playerSlots : m_enemySlots);
    placement.defenderCells = cellsOf(m_playerIsAttacker ? m_enemySlots : m_playerSlots);
    CAutoFightWorkForPlayer::setPlacement(placement);
}

// Slots out of range are ignored, which covers the -1 of a screen with nothing selected. The panel
// and the slot's token are lit and darkened together.
void CFormationUI::highlightPanel(int slot, bool on)
{
    if (slot < 0 || slot >= kSlots)
        return;
    setPicture(m_panels[std::size_t(slot)], on ? kPanelLit : kPanelPlain);
    if (ui::Widget* token = m_playerSlots[std::size_t(slot)].token)
        if (Node* background = token->getChildByTag(4))
            background->setOpacity(static_cast<std::uint8_t>(on ? kSelectedOpacity : 0));
}

// The old slot is darkened before the new one is lit. The other way round, choosing the same slot
// twice would leave it dark.
void CFormationUI::selectSlot(int slot)
{
    SoundManager::getInstance()->playUISound(0);
    highlightPanel(m_selectedSlot, false);
    highlightPanel(slot, true);
    m_selectedSlot = slot;
}

void CFormationUI::onUnitPanel(Ref* sender)
{
    if (auto* node = dynamic_cast<Node*>(sender))
        selectSlot(node->getTag());
}

// The start of a touch selects the token and lifts it above the others, and a move makes it follow
// the finger. End and cancel both finish in dropToken, so an interrupted drag is settled on a cell
// too.
void CFormationUI::onTokenTouch(Ref* sender, ui::Widget::TouchEventType type)
{
    auto* token = dynamic_cast<ui::Widget*>(sender);
    if (token == nullptr)
        return;
    const int slot = token->getTag() - kTokenTagBase;
    if (slot < 0 || slot >= kSlots)
        return;
    Node* background = token->getChildByTag(4);
    switch (type) {
    case ui::Widget::TouchEventType::BEGAN:
        token->setLocalZOrder(999);
        if (background)
            background->setOpacity(kDraggedOpacity);
        selectSlot(slot);
        return;
    case ui::Widget::TouchEventType::MOVED:
        // The touch position is in world coordinates, while a node's position counts in its
        // parent's space.
        if (token->getParent())
            token->setPosition(token->getParent()->convertToNodeSpace(token->getTouchMovePosition()));
        return;
    case ui::Widget::TouchEventType::ENDED:
        SoundManager::getInstance()->playUISound(0);
        [[fallthrough]];
    case ui::Widget::TouchEventType::CANCELED:
        token->setLocalZOrder(1);
        if (background)
            background->setOpacity(0);
        dropToken(slot);
        return;
    }
}

// Swaps cells between the dragged slot and the one whose cell is nearest. Unit, figures and token
// stay with their slot, so slot numbers and token tags still match after several swaps. A tie in
// distance goes to the lower slot.
void CFormationUI::dropToken(int slot)
{
    FormationSlot& dragged = m_playerSlots[std::size_t(slot)];
    if (dragged.token == nullptr)
        return;
    const Vec2 at = dragged.token->getPosition();
    int nearest = 0;
    float best = at.distanceSquared(m_playerSlots[0].position);
    for (int i = 1; i < kSlots; ++i) {
        const float d = at.distanceSquared(m_playerSlots[std::size_t(i)].position);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    const Size size = dragged.token->getContentSize();
    // The square of half the token's diagonal, to match the squared distances: a token of 60 by 80
    // gives 900 + 1600 = 2500, a reach of 50. A token dropped farther off, or nearest to its own
    // cell, goes back.
    const float reach = size.width * size.width / 4 + size.height * size.height / 4;
    if (best > reach || nearest == slot) {
        dragged.token->setPosition(dragged.position);
        return;
    }
    FormationSlot& other = m_playerSlots[std::size_t(nearest)];
    std::swap(dragged.position, other.position);
    std::swap(dragged.column, other.column);
    std::swap(dragged.row, other.row);
    dragged.token->setPosition(dragged.position);
    // The other slot may be empty; its marker then moves to the cell the unit came from.
    if (other.token)
        other.token->setPosition(other.position);
    publishPlacement();
}

void CFormationUI::onFormationButton(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    if (CFormationUI1* chooser = CFormationUI1::getInstance())
        chooser->open(1, m_playerFormat);
}

// Must read the same purse that onScoutAnswer charges: the city's when the player defends in a
// siege, otherwise that of his troops. A missing city or work counts as no money.
int CFormationUI::scoutMoney() const
{
    if (m_kind == 1 && !m_playerIsAttacker) {
        const CCity* city = m_playerWork ? m_playerWork->getCity() : nullptr;
        return city ? city->getEffectiveMoney() : 0;
    }
    return m_playerWork ? m_playerWork->troops.money : 0;
}

// Only checks the money and asks. The price is taken in onScoutAnswer, and only for answer 1.
void CFormationUI::onScoutButton(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    const CGeneral* speaker = m_playerWork ? m_playerWork->troops.units[0].getGeneral() : nullptr;
    if (scoutMoney() < kScoutCost) {
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
            talk->setSpeaker(speaker);
            talk->setText(formationText(71057));
            talk->show(nullptr, true);
        }
        return;
    }
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (box == nullptr)
        return;
    box->setQueryGeneral(speaker, formationText(71056), 0);
    box->showQuery();
    box->setResultCallback([this](int answer) { onScoutAnswer(answer); });
}

// With units, the tokens show portrait, soldiers and class; without, plain markers give away only
// the cells and how many are taken. The enemy stands on the side the player does not hold, hence
// the negated flag for screenCell.
void CFormationUI::placeEnemy(bool withUnits)
{
    const Size size = m_enemyTemplate->getContentSize();
    for (int i = 0; i < m_enemyCount; ++i) {
        const FormationSlot& slot = m_enemySlots[std::size_t(i)];
        const auto [column, row] = screenCell({slot.column, slot.row}, !m_playerIsAttacker);
        ui::Widget* token = withUnits ? m_enemyTokens[std::size_t(i)] : m_enemyMarkers[std::size_t(i)];
        token->setPosition(Vec2(m_enemyTemplate->getPositionX() + static_cast<float>(column) * (size.width + kGapX),
                                m_enemyTemplate->getPositionY() - static_cast<float>(row) * (size.height + kGapY)));
        token->setVisible(true);
        if (!withUnits)
            continue;
        Node* holder = token->getChildByTag(1);
        const Size own = token->getContentSize();
        if (holder)
            putPortrait(holder, slot.unit ? slot.unit->getGeneral() : nullptr, 6,
                        holder->convertToNodeSpace(token->convertToWorldSpace(Vec2(own.width * 0.5f, own.height * 0.6f))),
                        0.72f);
        setTextOf(token, 2, std::to_string(slot.soldiers));
        setPicture(token->getChildByTag(3), classPicture(slot.armyClass, slot.leader != 0));
    }
}

void CFormationUI::onScoutAnswer(int answer)
{
    if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
        box->closeQuery();
    // The box is closed for either answer. With anything but 1 nothing is paid or revealed, and
    // the scout button can be pressed again.
    if (answer != 1)
        return;
    float best = 0;
    for (int i = 0; i < m_playerCount && m_playerWork; ++i) {
        const CGeneral* general = m_playerWork->troops.units[i].getGeneral();
        if (general)
            best = std::max(best, static_cast<float>(general->getAbility(kScoutAbility)));
    }
    // One roll decides among three outcomes: below q nothing is found, below 1 - p the cells are
    // shown, and above that the units too. With a best ability of 80, p is 0.512 and q is 0.488
    // cubed, about 0.116, so an r of 0.05 gives outcome 0, 0.3 gives 1 and 0.7 gives 2. An ability
    // of 0 makes q 1, and one of 100 makes p 1 and q 0.
    const float p = std::pow(best / 100.f, 3.f);
    const float q = std::pow(1.f - p, 3.f);
    const float r = randomUnit();
    const int outcome = r < q ? 0 : r < q + (1 - q - p) ? 1 : 2;
    // Both text ids move in step with the outcome: outcome 2 speaks text 71054 and leaves note
    // 71060.
    const int talkText = 71052 + outcome;
    const int note = 71058 + outcome;
    // Kept, not only shown: the money line that follows redraws the whole panel.
    m_ownNote = note;
    // From outcome 1 on, the button itself names the enemy's format, by the same 71000 range that
    // the player's format button uses.
    setButtonCaption(scoutButton(), outcome == 0 ? formationText(71058) : formationText(71000 + m_enemyFormat));
    if (outcome >= 1)
        placeEnemy(outcome == 2);
    const CGeneral* speaker = m_playerWork ? m_playerWork->troops.units[0].getGeneral() : nullptr;
    if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
        talk->setSpeaker(speaker);
        talk->setText(formationText(talkText));
        talk->show(nullptr, true);
    }
    // The price is due whatever the outcome. A defended city pays through a booked payment, while
    // a march pays straight from the money its troops carry.
    if (m_kind == 1 && !m_playerIsAttacker) {
        if (CCity* city = m_playerWork ? m_playerWork->getCity() : nullptr)
            orders::bookPayment({city, -kScoutCost});
    } else if (m_playerWork) {
        m_playerWork->troops.money -= kScoutCost;
    }
    refreshSidePanels();
    // One scouting for each fight; open switches the button on again.
    scoutButton()->setEnabled(false);
}

// For the defender in a siege this opens the copy made by shownTroops, so the details carry the
// city's money and food.
void CFormationUI::openTroopsDetails(bool attackerSide)
{
    SoundManager::getInstance()->playUISound(0);
    if (CTroops* troops = shownTroops(attackerSide))
        troopsdetails::open(troops, {});
}

// Opens the attacker's force whichever side the player is on. Side button 0 belongs to the
// attacker and side button 1 to the defender.
void CFormationUI::onPlayerTroops(Ref*)
{
    openTroopsDetails(true);
}

void CFormationUI::onEnemyTroops(Ref*)
{
    openTroopsDetails(false);
}

// The common end of the three answer buttons. The delegate is called last, after the placement is
// published, so whatever it starts can already read the final cells. The screen does not close
// itself here; that is left to the receiver or to close.
void CFormationUI::answer(int code, bool autoBattle)
{
    SoundManager::getInstance()->playUISound(0);
    fillFigures(m_playerSlots, m_playerWork ? &m_playerWork->troops : nullptr, m_playerCount);
    fillFigures(m_enemySlots, m_enemyWork ? &m_enemyWork->troops : nullptr, m_enemyCount);
    if (autoBattle) {
        std::string music;
        CBgMusicConfigManager::getInstance()->getRandomMusic("autobattleBg", music);
        if (!music.empty())
            SoundManager::getInstance()->playMusic(music, true);
    }
    // The lit panel and token are put out here, because open resets the selected number but not
    // the panel pictures.
    for (int i = 0; i < m_playerCount; ++i) {
        setPicture(m_panels[std::size_t(i)], kPanelPlain);
        if (Node* background = m_dragTokens[std::size_t(i)]->getChildByTag(4))
            background->setOpacity(0);
    }
    publishPlacement();
    m_result.call(code);
}

void CFormationUI::onAutoBattle(Ref*)
{
    answer(FWQ_AUTO_FIGHT, true);
}

void CFormationUI::onBattleMap(Ref*)
{
    answer(FWQ_BATTLE_MAP, false);
}

void CFormationUI::onQuickBattle(Ref*)
{
    answer(FWQ_AT_ONCE, false);
}

// Sets the wall and tower levels and shows their marks from the defending leader's city and his
// camp's techs. Without that city or camp, without both techs, or with a defence below 2000, the
// levels keep the 0 that open gave them.
void CFormationUI::prepareCityDefence()
{
    const CGeneral* leader = m_defender ? m_defender->troops.getLeader() : nullptr;
    const CCity* city = leader ? leader->getCity() : nullptr;
    const CCamp* camp = m_defender ? m_defender->getCamp() : nullptr;
    if (city == nullptr || camp == nullptr)
        return;
    const int defence = city->getEffectiveDefence();
    const bool walls = camp->hasTech(40) != 0;
    const bool towers = camp->hasTech(38) != 0;
    if ((!walls && !towers) || defence < 2000)
        return;
    // Walls ask for more defence than towers do. With both techs, a defence of 2500 can bring
    // towers only, while 3000 brings the walls as well.
    if (defence >= 3000 && walls) {
        m_wallLevel = 2;
        for (Node* mark : m_wallMarks)
            mark->setVisible(true);
    }
    if (towers) {
        const int terrain = city->CityType;
        // City types 2 and 3 get four towers, type 4 none and the other types two. The loop below
        // also stops at the number of marks, which is 0 when the layout had no templates for them.
        m_towerLevel = terrain == 2 || terrain == 3 ? 4 : terrain == 4 ? 0 : 2;
        for (int i = 0; i < m_towerLevel && i < static_cast<int>(m_towerMarks.size()); ++i)
            m_towerMarks[std::size_t(i)]->setVisible(true);
    }
}
