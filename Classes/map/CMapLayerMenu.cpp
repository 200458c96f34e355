// The battle's command menu: its pages of buttons, what every entry does, the back step, and the HUD buttons
// the layer owns (speed, the HUD switch).

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextById.h"
#include "map/BattleSounds.h"
#include "general/CBattleSkillTable.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CWork.h"
#include "map/CBattleInputController.h"
#include "map/CCorps.h"
#include "map/CMapLayer.h"
#include "map/IBattleDeployment.h"
#include "map/IBattleHud.h"
#include "map/IBattleMenuScreens.h"
#include "map/IBattleRoundParts.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <array>

using namespace cocos2d;

namespace {

constexpr int kRetreatSound = 44;

IBattleMenuScreens* g_screens = nullptr;

// The style follows an entry's variant: below 1 the button acts at once, from 1 up it opens
// another page.
constexpr int kStyleActs = 109;
constexpr int kStyleOpensPage = 110;
constexpr int kBackButtonTag = 5;
// Added to a weather strategy's number to get its skill id: kind 0 is skill 401, kind 2 is 403.
constexpr int kWeatherSkillBase = 401;
constexpr int kSettingsTabMask = 114;

// Units that are neither machines nor the special types 48 to 51 stand for troops in the lists.
bool listsAsTroops(const CMapSprite* unit)
{
    return unit->m_category != kCategoryMachine && (unit->m_armyType < 48 || unit->m_armyType > 51);
}

} // namespace

IBattleMenuScreens* battleMenuScreens()
{
    return g_screens;
}

// Hands back the former screens so that a caller can restore them. Nothing is deleted here, so
// ownership stays with the caller.
IBattleMenuScreens* setBattleMenuScreens(IBattleMenuScreens* screens)
{
    IBattleMenuScreens* previous = g_screens;
    g_screens = screens;
    return previous;
}

// There is one gap fewer than there are buttons: three entries need three heights and two gaps. An
// empty page is 0 high, not minus one gap.
float CMapLayer::MenuInnerHeight(int entries)
{
    return entries <= 0 ? 0.0f : entries * kMenuButtonHeight + (entries - 1) * kMenuButtonGap;
}

// Rebuilds the button list from the entries whose page and group both match, then shows the panel.
// The page and group are stored even when there is no panel, since OnMenuBack works out its step
// from them.
void CMapLayer::ShowMenuLevel(int page, int group, bool backEnabled)
{
    m_menuPage = page;
    m_menuGroup = group;
    if (m_menuPanel == nullptr)
        return;
    // These point into m_menuEntries and serve only within this call; the click listeners keep the
    // position instead, which does not dangle if the entries are replaced later.
    std::vector<const CMenuEntry*> shown;
    for (const CMenuEntry& entry : m_menuEntries)
        if (entry.page == page && entry.group == group)
            shown.push_back(&entry);
    if (m_menuLayout) {
        m_menuLayout->removeAllChildrenWithCleanup(true);
        m_menuLayout->setBounceEnabled(true);
        const float width = m_menuLayout->getContentSize().width;
        const float height = MenuInnerHeight(static_cast<int>(shown.size()));
        m_menuLayout->setInnerContainerSize(Size(width, height));
        m_menuLayout->setScrollBarEnabled(true);
        m_menuLayout->jumpToTop();
        // A page shorter than the list is stretched to the list's height: its buttons start at the top of it.
        float top = m_menuLayout->getInnerContainerSize().height;
        for (const CMenuEntry* entry : shown) {
            auto* button = ui::Button::create();
            auto* text = ui::Text::create(entry->text, "", 36);
            text->setAnchorPoint(Vec2(0.5f, 0.5f));
            // An entry's position must equal its index in m_menuEntries, because
            // OnMenuEntryClicked uses the number to look the entry up.
            button->setTag(static_cast<int>(entry->position));
            button->setScale9Enabled(true);
            button->setContentSize(Size(kMenuButtonWidth, kMenuButtonHeight));
            text->setPosition(Vec2(kMenuButtonWidth / 2, kMenuButtonHeight / 2));
            // A long name ("Call siege weapon", a skill with its cost) is drawn smaller rather than cut; smaller,
            // its white letters no longer read on the gold of a button that acts without a dark rim round them.
            const float room = kMenuButtonWidth - 24;
            // Both axes shrink by the same factor: a text 400 wide in a room of 300 is drawn at
            // 0.75. Shorter names keep their size and get no outline.
            if (const float wide = text->getContentSize().width; wide > room) {
                text->setScale(room / wide);
                text->enableOutline(Color4B(58, 38, 12, 255), 2);
            }
            button->addChild(text);
            if (g_screens)
                g_screens->StyleMenuButton(button, entry->variant < 1 ? kStyleActs : kStyleOpensPage);
            button->setEnabled(entry->enabled != 0);
            // The button is placed by its centre, half a height below the running top edge; its
            // bottom less one gap is the top of the next.
            button->setPosition(Vec2(width * 0.5f, top - kMenuButtonHeight * 0.5f));
            const int position = static_cast<int>(entry->position);
            button->addClickEventListener([this, position](Ref*) { OnMenuEntryClicked(position); });
            m_menuLayout->addChild(button);
            top = button->getBottomBoundary() - kMenuButtonGap;
        }
    }
    if (auto* back = dynamic_cast<ui::Button*>(m_menuPanel->getChildByTag(kBackButtonTag)))
        back->setEnabled(backEnabled);
    // A visible panel also stops the camera keys, the screen follow and the wheel zoom, which all
    // test for it.
    m_menuPanel->setVisible(true);
}

// Either opens a deeper page or runs the entry's command. The entry's group decides what its
// commandId means, so the same number does different things on different pages.
void CMapLayer::OnMenuEntryClicked(int position)
{
    SoundManager::getInstance()->playUISound(0);
    if (position < 0 || position >= static_cast<int>(m_menuEntries.size()))
        return;
    // Taken as a copy, so the group and command remain usable after ClearMenu or a page change.
    const CMenuEntry entry = m_menuEntries[static_cast<std::size_t>(position)];
    // A variant from 1 up is the group of the next page: an entry on page 0 with variant 2 opens
    // page 1, group 2. OnMenuBack holds the reverse of these links, so a new submenu needs an
    // entry there too.
    if (entry.variant >= 1) {
        ShowMenuLevel(entry.page + 1, entry.variant, true);
        return;
    }
    const int command = entry.commandId;
    switch (entry.group) {
    case 0:
        RunUnitCommand(command);
        break;
    case 1:
    case 2:
        GetInputController()->SetCommand(command);
        break;
    case 3:
        ClearMenu();
        OpenMenuList(command);
        break;
    case 4:
        ClearMenu();
        RunOptionCommand(command);
        break;
    case 5:
        ClearMenu();
        if (m_fieldLayout)
            m_fieldLayout->OnMenuCommand(command);
        break;
    case 6:
        ApplyWeatherStrategy(command);
        break;
    default:
        break;
    }
}

// Translates the unit page's entry numbers into the input controller's own commands, for example 0
// into 101 and 4 into 18. Entries 7 and 8 ask first and send 103 or 102 only after a yes.
void CMapLayer::RunUnitCommand(int command)
{
    CBattleInputController* controller = GetInputController();
    CMapSprite* selected = SelectedUnit();
    switch (command) {
    case 0:
        controller->SetCommand(101);
        break;
    case 1:
        controller->SetCommand(0);
        break;
    case 2:
        controller->SetCommand(104);
        break;
    case 4:
        controller->SetCommand(18);
        break;
    case 6:
        controller->SetCommand(105);
        break;
    case 7:
        // The question differs when the unit already carries the kBuffAppoint buff. With no unit
        // selected or no screens set, the entry does nothing.
        if (selected && g_screens)
            g_screens->ShowQuery(
                selected->MainGeneralId(), textById(selected->CarriesBuff(kBuffAppoint) ? 685 : 705),
                [](int answer) {
                    // The query is closed whatever the answer; only 1 sends the command. The
                    // callback holds no pointer to the unit, so it cannot dangle if the unit goes
                    // while the question is open.
                    g_screens->CloseQuery();
                    if (answer == 1)
                        GetInputController()->SetCommand(103);
                },
                nullptr);
        break;
    case 8:
        // Played before the test below, so it sounds even when no question can be shown.
        playBattleSound(kRetreatSound, 0);
        if (selected && g_screens)
            g_screens->ShowQuery(
                selected->MainGeneralId(), textById(704),
                [](int answer) {
                    g_screens->CloseQuery();
                    if (answer == 1)
                        GetInputController()->SetCommand(102);
                },
                nullptr);
        break;
    default:
        break; // 3, 5 and above 8 are not commands
    }
}

void CMapLayer::OpenMenuList(int command)
{
    if (g_screens == nullptr)
        return;
    // The list screens report through this callback, and the value they pass replaces the 1 set in
    // m_menuModalOpen before they were shown.
    auto closed = [this](int value) { SetMenuListOpen(value); };
    if (command == 0) {
        m_menuModalOpen = 1;
        // Holds the generals of both sides in unit order, each main general followed by his vice
        // general if there is one; a vice id of 0 means none.
        std::vector<int> generals;
        for (const CMapSprite* unit : m_unitSprites) {
            if (!listsAsTroops(unit) || unit->m_member == nullptr)
                continue;
            generals.push_back(unit->m_member->MainGeneralId());
            if (int vice = unit->m_member->ViceGeneralId())
                generals.push_back(vice);
        }
        g_screens->ShowGeneralList(generals, closed);
    } else if (command == 1) {
        // Each troop is listed under the camp and city its side's general marches for: the last unit of the
        // side led by a general gives him. Without a general on both sides there is no table to show.
        std::array<int, 2> leaders{};
        // m_side is used directly as the index, so the test for the two sides must come before it:
        // a unit of any other side would write outside the array.
        for (const CMapSprite* unit : m_unitSprites)
            if ((unit->m_side == kSideFirst || unit->m_side == kSideSecond) && unit->MainGeneralId() > 0)
                leaders[static_cast<std::size_t>(unit->m_side)] = unit->MainGeneralId();
        // Leaves before m_menuModalOpen is set; otherwise the flag would stay on with no screen to
        // clear it.
        if (leaders[0] == 0 || leaders[1] == 0)
            return;
        m_menuModalOpen = 1;
        std::vector<IBattleMenuScreens::TroopRow> troops;
        for (CMapSprite* unit : m_unitSprites) {
            if (!listsAsTroops(unit))
                continue;
            IBattleMenuScreens::TroopRow row;
            row.unit = unit;
            // A unit of neither side has no leader. Its row is still listed, with the camp and
            // city that a new TroopRow starts with.
            const CGeneral* leader =
                unit->m_side == kSideFirst || unit->m_side == kSideSecond
                    ? CGeneralManager::getInstance()->getGeneral(leaders[static_cast<std::size_t>(unit->m_side)])
                    : nullptr;
            const CWork* work = leader ? leader->getWork() : nullptr;
            if (work && work->getCamp()) {
                row.campId = work->getCamp()->id;
                // A leader with a camp but no city gives -1.
                row.cityId = work->getCity() ? work->getCity()->getId() : -1;
            }
            troops.push_back(row);
        }
        g_screens->ShowTroopTable(troops, closed);
    } else if (command == 2) {
        std::vector<int> types;
        // Leaves 22 types: 1 to 9, 13 to 19, 25 to 29, and 31. This list is shown without the
        // closing callback, so m_menuModalOpen is not set for it.
        for (int type = 1; type <= 31; ++type)
            if (type != 10 && type != 11 && type != 12 && (type < 20 || type > 24) && type != 30)
                types.push_back(type);
        g_screens->ShowArmyTypeList(types);
    }
}

void CMapLayer::RunOptionCommand(int command)
{
    if (g_screens == nullptr)
        return;
    if (command == 0) {
        g_screens->ShowSettings(kSettingsTabMask, [this](int value) { SetMenuListOpen(value); });
    } else if (command == 1) {
        m_menuModalOpen = 1;
        const CCamp* camp = m_corps[0] ? m_corps[0]->m_camp : nullptr;
        // The leader of the first corps' camp asks the question; id 0 is passed when the corps,
        // camp or leader is missing.
        g_screens->ShowQuery(
            camp && camp->getLeader() ? camp->getLeader()->getId() : 0, textById(669),
            [this](int answer) {
                // Unlike the unit queries, every answer is passed on, and ConfirmRetreat has to
                // tell yes from no.
                g_screens->CloseQuery();
                ConfirmRetreat(answer);
            },
            [this](int value) { SetMenuListOpen(value); });
    } else if (command == 2) {
        g_screens->ToggleTalkBubbles();
    }
}

// Steps back one page, or from page 0 ends the current pick and clears the menu. The right mouse
// button also comes here when it closes the HUD's menu.
void CMapLayer::OnMenuBack()
{
    SoundManager::getInstance()->playUISound(1);
    CBattleInputController* controller = GetInputController();
    if (m_menuPage == 0) {
        // Leaving the first page ends the pick the page was for, as the right button does.
        if (controller->IsMode(CBattleInputController::kPickDestination))
            controller->SetCommand(0);
        else if (controller->IsMode(CBattleInputController::kPickCommand) ||
                 controller->IsMode(CBattleInputController::kPickTarget))
            controller->SetCommand(CBattleInputController::kCommandCancel);
        ClearMenu();
        return;
    }
    // The parent group is fixed by the group: 1 and 2 return to 0, and 6 returns to 2. From page
    // 2, group 6, two steps lead through page 1, group 2 to page 0, group 0. Any other group stays
    // where it is.
    if (m_menuGroup == 1 || m_menuGroup == 2)
        ShowMenuLevel(m_menuPage - 1, 0, true);
    else if (m_menuGroup == 6)
        ShowMenuLevel(m_menuPage - 1, 2, true);
}

// Keeps only the low byte, so 256 is stored as 0 and -1 as 255, and returns what was stored.
int CMapLayer::SetMenuListOpen(int value)
{
    m_menuModalOpen = value & 0xff;
    return m_menuModalOpen;
}

// Enters the strategy in the weather plan, changes the selected unit's energy and sends command
// 12. The plan and the command do not depend on a unit being selected.
void CMapLayer::ApplyWeatherStrategy(int kind)
{
    // Once a day: the day start clears the flag, and the special maps keep it set.
    if (m_strategyFlag)
        return;
    // The strategy takes the slot of the next round. The remainder wraps the index back to the
    // start of the plan, so it stays inside the table however long the battle lasts.
    const int entry = (m_round + 1) % kWeatherPlanRounds;
    m_weatherPlan[static_cast<std::size_t>(entry)][0] = kind;
    const TBattleSkill* skill = CBattleSkillTable::getInstance()->getSkill(kWeatherSkillBase + kind);
    // As the rules stand the unit gains 10 minus the strategy's cost rather than paying it.
    if (CMapSprite* selected = SelectedUnit(); selected && selected->m_member)
        selected->m_member->addEnergy(10 - (skill ? skill->SkillPoint : 0));
    m_strategyFlag = 1;
    GetInputController()->SetCommand(12);
}

void CMapLayer::ToggleBattleSpeed()
{
    SoundManager::getInstance()->playUISound(0);
    // Any speed other than 1 goes back to 1, so the value settles on 1 or 2 whatever it was
    // before.
    m_battleSpeed = m_battleSpeed == 1 ? 2 : 1;
    if (m_speedPicture)
        m_speedPicture->loadTexture(m_battleSpeed == 1 ? kSpeedPicture : kSpeedPictureFast,
                                    ui::Widget::TextureResType::PLIST);
}

void CMapLayer::ToggleHudSwitch()
{
    SoundManager::getInstance()->playUISound(0);
    m_hudToggle = m_hudToggle ? 0 : 1;
}

void CMapLayer::OnChoiceButtonA()
{
    SoundManager::getInstance()->playUISound(0);
    battleRoundWorld()->StopAutoContinue();
    // Online this button gives the same answer as the other one, 2, and also asks for the phase to
    // end; offline it answers 1.
    if (IsOnlineBattle()) {
        m_promptAnswer = 2;
        RequestPhaseEnd();
        return;
    }
    m_promptAnswer = 1;
}

void CMapLayer::OnChoiceButtonB()
{
    SoundManager::getInstance()->playUISound(1);
    battleRoundWorld()->StopAutoContinue();
    m_promptAnswer = 2;
}

void CMapLayer::OnResultButton()
{
    SoundManager::getInstance()->playUISound(0);
    if (IsOnlineBattle()) {
        SendLeaveRoom();
    } else {
        // Set before the request, so that the flag is already in place when RequestPhaseEnd runs.
        m_endRequested = 1;
        RequestPhaseEnd();
    }
    IBattleHud* hud = CurrentBattleHud();
    Node* forecast = hud ? hud->ForecastGroup() : nullptr;
    Node* panel = forecast ? forecast->getChildByTag(914) : nullptr;
    // Disabled after the press so that it takes no second click. Each step of the lookup may come
    // up empty, in which case nothing is disabled.
    if (auto* button = panel ? dynamic_cast<ui::Button*>(panel->getChildByTag(903)) : nullptr)
        button->setEnabled(false);
}
