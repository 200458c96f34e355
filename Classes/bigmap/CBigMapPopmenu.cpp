// The popup menu's choice of a menu, its buttons in the chooser panel and the way back out of it.
#include "bigmap/CBigMapPopmenu.h"

#include "bigmap/BigMapCodes.h"
#include "bigmap/BigMapMenuTable.h"
#include "bigmap/BigMapUINodes.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CBigMapRouteOverlay.h"
#include "bigmap/CBigMapSprite.h"
#include "bigmap/CBigMapUI.h"
#include "common/LanguageManager.h"
#include "game/CFightWork.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "ui/UIButton.h"

#include <cmath>
#include <cstring>

namespace {

using namespace bigmapmenu;

constexpr int kPlayerTurn = 1;
constexpr int kCampsActing = 2;
constexpr int kMonthEnd = 4;
constexpr int kConvoyWork = 8;
// Labels must be shorter than this in bytes: 127 pass, 128 do not.
constexpr int kLabelLimit = 128;
constexpr int kMenuButtonStyle = 109;
constexpr int kSubmenuButtonStyle = 110;
constexpr float kMenuFontSize = 24.f;
// The cities the nearest-city rule walks (the map's own cities, not the special sites above them) and the
// reach of a march for its food and garrison: the big cities are drawn larger, the small sites from index 59
// on come closer.
constexpr int kLastMapCity = 107;
constexpr int kLastBigCity = 58;
constexpr float kBigCityReach = 108.f;
constexpr float kSmallSiteReach = 72.f;

int turnState()
{
    return CTurnBased::getInstance()->phase;
}

// Stops openFor and openMenuBar during these two phases. It does not close a menu that is already
// up, and the back button still works.
bool menusHeld()
{
    const int s = turnState();
    return s == kCampsActing || s == kMonthEnd;
}

// The order of the tests matters: foreign cities go first, then cities other than a capital with
// depute 0, whatever the phase. Only the rest depend on whether it is the player's turn.
int cityMenu(CCity* city)
{
    if (city == nullptr || !city->isPlayerCity() || city->subcampid != 1)
        return kForeignCity;
    if (city->getPolicy().depute == 0 && !city->isCapital())
        return kCityOnItsOwn;
    const bool capital = city->isPlayerCapital();
    if (turnState() == kPlayerTurn)
        return capital ? kCapitalInTurn : kCityInTurn;
    return capital ? kCapitalOutsideTurn : kCityOutsideTurn;
}

// Ownership is tested before type, so a convoy of the player's own gets the player's menu, or
// kWorkOther while it returns. The work must not be null; chooseMenu checks that.
int workMenu(const CWork* work)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (player && work->getCamp() == player)
        return work->getState() == bigmapcode::kReturning ? kWorkOther : kWorkOfPlayer;
    return work->getType() == kConvoyWork ? kConvoyOfOther : kWorkOther;
}

} // namespace

CBigMapPopmenu* CBigMapPopmenu::getInstance()
{
    static CBigMapPopmenu menu;
    return &menu;
}

void CBigMapPopmenu::init()
{
    m_selected = nullptr;
}

void CBigMapPopmenu::requestDrawerAction(int code)
{
    CBigMapDrawer::getInstance()->setPendingAction(code);
}

void CBigMapPopmenu::openFor(CBigMapSprite* sprite)
{
    if (menusHeld())
        return;
    // Requested before the menu opens, because showMenu may ask for kBrowsing instead and that
    // request has to come last.
    requestDrawerAction(CBigMapDrawer::kMenuOpen);
    m_selected = sprite;
    const int menu = chooseMenu(sprite);
    if (menu >= 0)
        openMenu(menu);
}

// Returns the first match in table order, even when a later city is closer. At a distance of 90
// map pixels city 58 matches with its reach of 108, but city 59 does not with 72.
CCity* CBigMapPopmenu::nearestPlayerCity(const CWork* work)
{
    if (work == nullptr)
        return nullptr;
    const CCityManager* cities = CCityManager::getInstance();
    for (int n = 1; n <= kLastMapCity; ++n) {
        CCity* city = cities->findCity(n);
        if (city == nullptr || !city->isPlayerCity())
            continue;
        const auto [cx, cy] = city->getMapPosition();
        const float reach = n > kLastBigCity ? kSmallSiteReach : kBigCityReach;
        if (std::hypot(work->curposx - static_cast<float>(cx), work->curposy - static_cast<float>(cy)) <= reach)
            return city;
    }
    return nullptr;
}

int CBigMapPopmenu::chooseMenu(CBigMapSprite* sprite)
{
    if (sprite == nullptr)
        return -1;
    switch (sprite->kind()) {
    case CBigMapSprite::kCity:
        return cityMenu(sprite->getCity());
    case CBigMapSprite::kMarch: {
        CWork* work = sprite->getWork();
        if (work == nullptr)
            return -1;
        // Transports leave before the camp is looked at, so the player's own get this menu too.
        if (work->getType() == bigmapcode::kTransportWork)
            return kWorkOther;
        const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        const CCity* home = work->getCity();
        // A march counts as the player's only if its camp matches and its home city exists with
        // subcampid 1.
        if (!player || work->getCamp() != player || !home || home->subcampid != 1)
            return kMarchOfOther;
        const TFightData* fight = CFightWork::data(*work);
        if (fight && fight->statementResult == 1)
            return kMarchHaltedNoCity;
        if (work->getState() == bigmapcode::kEngaged || work->getState() == bigmapcode::kReturning)
            return kMarchEngaged;
        // Noted for the commands of the menus below; the returns above leave both members as they
        // were.
        m_menuWork = work;
        m_nearestCity = nearestPlayerCity(work);
        if (CFightWork::isPaused(*work))
            return m_nearestCity ? kMarchHaltedNearCity : kMarchHaltedNoCity;
        return m_nearestCity ? kMarchNearCity : kMarchNoCity;
    }
    case CBigMapSprite::kOutWork:
        return sprite->getWork() ? workMenu(sprite->getWork()) : -1;
    case CBigMapSprite::kNpcVisitor:
        return kVisitor;
    default:
        return -1;
    }
}

void CBigMapPopmenu::openMenu(int index)
{
    m_state = kMainMenu;
    // Remembered so that onBackButton can return here from a submenu; openSubmenu leaves it
    // unchanged for that reason.
    m_menuIndex = index;
    showMenu(countEntries(index), index);
}

void CBigMapPopmenu::openSubmenu(int index)
{
    m_state = kSubmenu;
    showMenu(countEntries(index), index);
    CBigMapRouteOverlay::getInstance()->showRoute(nullptr);
}

void CBigMapPopmenu::showMenu(int count, int index)
{
    // A special city gets no buttons: the drawer is sent back to browsing, and m_shownRow keeps
    // its earlier value. Without a selection, as from the menu bar, this test is passed over.
    const CCity* city = m_selected ? m_selected->getCity() : nullptr;
    if (city && city->isSpecialCity()) {
        requestDrawerAction(CBigMapDrawer::kBrowsing);
        return;
    }
    const MenuEntry* row = menuRow(index);
    CBigMapUI* screen = CBigMapUI::existing();
    if (row == nullptr || screen == nullptr)
        return;
    m_shownRow = index;
    std::vector<CBigMapUI::ChooserEntry> entries;
    const CLanguageManager* texts = CLanguageManager::getInstance();
    // kMaxEntries caps the buttons even if the caller passes a larger count.
    for (int n = 0; n < count && n < kMaxEntries; ++n) {
        const MenuEntry& entry = row[n];
        const bool opensSubmenu = entry.command >= 33 && entry.command <= 36;
        CBigMapUI::ChooserEntry shown;
        shown.button = opensSubmenu ? bigmapui::newNameButton(kSubmenuButtonStyle, "b110", kMenuFontSize)
                                    : bigmapui::newNameButton(kMenuButtonStyle, "b109", kMenuFontSize);
        const char* label = texts ? texts->getText(static_cast<std::uint32_t>(entry.textId)) : nullptr;
        // A missing or overlong text leaves the label at its default, and the button is still
        // added.
        if (label && std::strlen(label) < kLabelLimit)
            shown.label = label;
        shown.enabled = entry.enabled;
        shown.button->setTag(entry.command);
        // Copied so that the listener holds its own value and not a reference into the loop. The
        // captured this stays valid because the menu is a static object.
        const int command = entry.command;
        shown.button->addClickEventListener([this, command](cocos2d::Ref*) { onMenuItem(command); });
        entries.push_back(shown);
    }
    screen->showChooserList(entries);
}

// Sends a command to its group by number range. Commands 33 to 36 lie inside the city range but
// open submenus, so they are cut out of it.
void CBigMapPopmenu::onMenuItem(int command)
{
    // The drawer's action is requested before the handler runs, so a request made by the handler
    // itself comes later. Submenus skip this helper, as openCitySubmenu makes its own request.
    auto run = [](auto handler) {
        requestDrawerAction(CBigMapDrawer::kMenuButton);
        handler();
    };
    if (command == 12 || (command >= 14 && command <= 16) || (command >= 300 && command <= 312))
        run([&] { runSystemCommand(command); });
    else if ((command >= 20 && command <= 32) || (command >= 37 && command <= 39))
        run([&] { runCityCommand(command, m_selected); });
    else if (command >= 33 && command <= 36)
        openCitySubmenu(command, m_selected);
    else if (command >= 51 && command <= 53)
        run([&] { runWorkCommand(command, m_selected); });
    else if (command >= 100 && command <= 110)
        run([&] { runMarchCommand(command, m_selected); });
    else if (command == 200 || command == 201)
        run([&] { runVisitorCommand(command, m_selected); });
    // Played after the handler, and also for a command that fits none of the ranges.
    bigmapui::playSound(bigmapui::kConfirmSound);
}

// Works from its arguments alone, with the turn phase passed in as s. In the player's turn command
// 35 gives row 20 for the capital and 12 for another city.
int CBigMapPopmenu::citySubmenu(int command, const CCity* city, int s)
{
    // Also keeps command - 33 within 0..3, the bounds of both tables below.
    if (city == nullptr || command < 33 || command > 36)
        return -1;
    const bool inTurn = s == kPlayerTurn;
    if (city->isPlayerCapital()) {
        static constexpr int kInTurn[] = {16, 17, 20, 21};
        static constexpr int kOutside[] = {18, 19, 22, 23};
        return inTurn ? kInTurn[command - 33] : kOutside[command - 33];
    }
    const bool deputed = city->policy.depute != 0;
    switch (command) {
    case 33:
        return inTurn ? 8 : 10;
    case 34:
        // Row 9 needs both conditions: with depute 0 the answer is 11 even in the player's turn.
        return deputed && inTurn ? 9 : 11;
    case 35:
        return inTurn ? 12 : 14;
    default:
        if (!deputed)
            return 24;
        return inTurn ? 13 : 15;
    }
}

void CBigMapPopmenu::openCitySubmenu(int command, CBigMapSprite* sprite)
{
    requestDrawerAction(CBigMapDrawer::kCityCommand);
    // An answer of -1, as for a sprite without a city, leaves the present menu on screen.
    const int row = citySubmenu(command, sprite ? sprite->getCity() : nullptr, turnState());
    if (row >= 0)
        openSubmenu(row);
}

// Goes up one level: from a submenu to the menu it came from, from a main menu to the choice of
// targets or out. Any other state just closes, without the cancel sound.
void CBigMapPopmenu::onBackButton()
{
    CBigMapUI* screen = CBigMapUI::existing();
    if (m_state == kMainMenu) {
        const std::vector<BigMapHotspot>& hits = CBigMapHotspots::getInstance()->hits();
        // With fewer than two objects under the tap there is nothing to choose again, so the menu
        // closes.
        if (hits.size() < 2) {
            if (screen)
                screen->hideTips();
            requestDrawerAction(CBigMapDrawer::kClosed);
            bigmapui::playSound(bigmapui::kCancelSound);
        } else if (screen) {
            // A copy: the chooser keeps the hits its buttons point at.
            const std::vector<BigMapHotspot> again = hits;
            screen->showTargetChooser(again);
        }
        return;
    }
    if (m_state == kSubmenu) {
        openMenu(m_menuIndex);
        return;
    }
    if (screen)
        screen->hideTips();
    requestDrawerAction(CBigMapDrawer::kClosed);
}

void CBigMapPopmenu::openMenuBar(int kind)
{
    if (menusHeld())
        return;
    // Without this, back from a menu of the bar would find the hits of an earlier tap and offer
    // those targets instead of closing.
    CBigMapHotspots::getInstance()->clearHits();
    m_selected = nullptr;
    // Kind 1 is the information menu and any other value the system menu.
    openMenu(kind == 1 ? kInformationMenu : kSystemMenu);
    requestDrawerAction(CBigMapDrawer::kMenuOpen);
}

// Hides the chooser if the screen exists and drops the selection; m_state and m_menuIndex keep
// their values.
void CBigMapPopmenu::close()
{
    if (CBigMapUI* screen = CBigMapUI::existing())
        screen->hideChooser();
    m_selected = nullptr;
}
