/*
 * Runs the battle screen around one battle at a time: it creates the battle manager, passes days,
 * pauses and end requests on to it or its map layer, and shows the round's weather. openBattle
 * builds the manager and closeBattle deletes it, while the screen itself stays and is used again.
 * Between battles the manager is null, and the methods that need the layer fetch it through
 * battleLayer and do nothing when there is none. Showing and hiding also keep the stack of open
 * screens in step, which decides where presses go.
 */
#include "gui/battle/CBattleFieldUI.h"

#include "battlefield/CBattleFieldManager.h"
#include "gui/framework/CPublicLayer.h"
#include "bigmap/WorldDesk.h"
#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenSingleton.h"
#include "map/CMapLayer.h"
#include "map/IBattleRoundParts.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include "2d/CCSpriteFrameCache.h"
#include "renderer/CCTextureCache.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <algorithm>
#include <array>
#include <iterator>

using namespace cocos2d;

namespace {

constexpr std::array<const char*, 6> kWeatherPictures = {
    "elements/a1/new_battlefield_05_1.png", "elements/a1/new_battlefield_05.png",
    "elements/a1/new_battlefield_05_5.png", "elements/a1/new_battlefield_05_2.png",
    "elements/a1/new_battlefield_05_4.png", "elements/a1/new_battlefield_05_3.png"};
// Entries 0 and 5 name the same picture, so those two wind values look alike on the screen.
constexpr std::array<const char*, 9> kWindPictures = {
    "elements/a1/new_battlefield_04.png",   "elements/a1/new_battlefield_04_4.png",
    "elements/a1/new_battlefield_04_5.png", "elements/a1/new_battlefield_04_6.png",
    "elements/a1/new_battlefield_04_7.png", "elements/a1/new_battlefield_04.png",
    "elements/a1/new_battlefield_04_1.png", "elements/a1/new_battlefield_04_2.png",
    "elements/a1/new_battlefield_04_3.png"};
constexpr int kWeatherTag = 1;
constexpr int kWindTag = 0;
constexpr int kSoundOk = 0;
constexpr int kSoundCancel = 1;

// A null picture leaves the image as it is, so a value outside the tables keeps the former icon
// instead of blanking it.
void showPicture(Node* row, int tag, const char* picture)
{
    auto* image = row ? dynamic_cast<ui::ImageView*>(row->getChildByTag(tag)) : nullptr;
    if (image == nullptr || picture == nullptr)
        return;
    image->loadTexture(picture, ui::Widget::TextureResType::PLIST);
    image->setVisible(true);
}

// Gives the layer only if it belongs to this manager, is also the current one and was set up
// without failing. The callers take null to mean that there is no battle to act on.
CMapLayer* battleLayer(const CBattleFieldManager* manager)
{
    CMapLayer* layer = manager ? manager->mapLayer() : nullptr;
    return layer && layer == CMapLayer::GetCurrent() && !layer->SetupFailed() ? layer : nullptr;
}

} // namespace

CBattleFieldUI* CBattleFieldUI::getInstance()
{
    // The reference of new keeps it for the rest of the run.
    static CBattleFieldUI* screen = nullptr;
    return screenSingleton(
        screen, [] { return new (std::nothrow) CBattleFieldUI; },
        [](CBattleFieldUI* made) {
            // If init fails, BuildUI is not tried; either failure is reported to screenSingleton
            // as false.
            if (!made->init() || !made->BuildUI())
                return false;
            made->day = 1;
            return true;
        });
}

const char* CBattleFieldUI::weatherPicture(int a)
{
    return a >= 0 && a < static_cast<int>(kWeatherPictures.size()) ? kWeatherPictures[static_cast<std::size_t>(a)]
                                                                   : nullptr;
}

const char* CBattleFieldUI::windPicture(int b)
{
    return b >= 0 && b < static_cast<int>(kWindPictures.size()) ? kWindPictures[static_cast<std::size_t>(b)] : nullptr;
}

void CBattleFieldUI::openBattle(int mapIndex, int sideFlag, CWork* first, CWork* second, const std::string& fileName,
                                const std::string& battleName, int defence, int weatherArea, int fieldBattle,
                                int cityLevel, CCity* city, CCombatStatistics* statistics)
{
    // Frames go before textures because a cached frame holds a reference to its texture, which
    // would otherwise still count as used.
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();
    // A battle left open is torn down first: its corps go back into their works.
    if (manager)
        closeBattle();
    makeCurrent();
    manager = new CBattleFieldManager;
    // The manager is made current and the battle's name and map index are filled in before
    // startBattle, so they are already there while the battle is being built.
    CBattleFieldManager::setCurrent(manager);
    TBattleValues& values = CBattleFieldManager::battleValues();
    values.name = battleName;
    values.mapIndex = mapIndex;
    // The forwarding is in place before the battle is built: a set-up that fails reports through it.
    manager->resultDelegate = [this](int result) {
        if (resultDelegate) {
            // The receiver is called through a copy, so it may replace or clear resultDelegate
            // without destroying the function that is running. The test before it matters too, as
            // calling an empty std::function throws.
            const std::function<void(int)> receiver = resultDelegate;
            receiver(result);
        }
    };
    manager->mapHolder = mapHolder;
    manager->startBattle(fileName.empty() ? CBattleFieldManager::kDefaultMap : fileName, sideFlag, first, second,
                         defence, weatherArea, fieldBattle, cityLevel, city, statistics);
    // The layer enables the button while the player may end his phase.
    if (CMapLayer* layer = battleLayer(manager))
        layer->m_endPhaseButton = endPhaseButton;
    day = 1;
    // The screen stays attached between battles, and a node that already has a parent must not be
    // added a second time.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
}

void CBattleFieldUI::bringToFront()
{
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    pushOpenScreen(this, nullptr);
}

// Only the value 1 hides; any other value brings the screen to the front. Hiding here changes the
// visibility alone, whereas hide() also takes the screen off the stack of open screens.
void CBattleFieldUI::setHidden(int flag)
{
    hiddenFlag = flag;
    if (flag == 1) {
        setVisible(false);
        return;
    }
    // Shown again it is the top open screen too, or the presses go to the one the stack has on top.
    bringToFront();
}

void CBattleFieldUI::showConditions(Node* row, int forDay) const
{
    const CMapLayer* layer = battleLayer(manager);
    if (layer == nullptr || row == nullptr)
        return;
    // Both start outside the picture tables, so a value the layer does not fill in finds no
    // picture and its icon stays unchanged.
    int kind = -1;
    int wind = -1;
    layer->GetRoundWeather(forDay, kind, wind);
    showPicture(row, kWeatherTag, weatherPicture(kind));
    showPicture(row, kWindTag, windPicture(wind));
}

void CBattleFieldUI::setDay(int newDay)
{
    if (roundText) {
        roundText->setVisible(!CBattleFieldManager::isTestBattle());
        char text[128];
        formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kDayText), newDay);
        roundText->setString(text);
    }
    day = newDay;
    // The day is started before the icons are drawn, so they show the weather the layer gives
    // after that step.
    if (manager)
        manager->startDay(newDay);
    if (currentWeatherIcon)
        showConditions(currentWeatherIcon->getParent(), newDay);
}

void CBattleFieldUI::closeBattle()
{
    hide();
    if (manager) {
        // The member is cleared before cleanup, so anything that calls back into this screen
        // meanwhile finds no battle, and a nested closeBattle cannot delete the manager twice.
        CBattleFieldManager* closing = manager;
        manager = nullptr;
        closing->cleanup();
        delete closing;
    }
    CBattleFieldManager::setCurrent(nullptr);
}

void CBattleFieldUI::hide()
{
    setVisible(false);
    removeOpenScreen(this);
}

void CBattleFieldUI::setPanelShown(int flag)
{
    if (panel10000)
        panel10000->setVisible(flag != 0);
    // The selection is dropped whether the panel is being shown or hidden.
    if (CMapLayer* layer = battleLayer(manager))
        layer->SetSelectedUnit(nullptr);
}

void CBattleFieldUI::setTurnStop(int flag)
{
    if (CMapLayer* layer = battleLayer(manager))
        layer->SetBattleDayState(flag);
}

void CBattleFieldUI::showForecast()
{
    SoundManager::getInstance()->playUISound(kSoundOk);
    if (currentWeatherIcon && currentWeatherIcon->getParent())
        currentWeatherIcon->getParent()->setVisible(false);
    // All rows are hidden first, because fewer may be filled this time than at the last showing.
    for (Node* row : forecastRows)
        if (row)
            row->setVisible(false);
    forecastShown = 0;
    const CMapLayer* layer = battleLayer(manager);
    // The forecast stops at the last planned round. With two planned rounds left after today it
    // fills two rows, for day + 1 and day + 2; with none left, or without a layer, it fills none,
    // and the panel still opens.
    const int count = layer ? std::min(kForecastRows, std::max(0, CMapLayer::kWeatherPlanRounds - day)) : 0;
    for (int i = 0; i < count; ++i) {
        Node* row = forecastRows[static_cast<std::size_t>(i)];
        if (row == nullptr)
            continue;
        showConditions(row, day + 1 + i);
        row->setVisible(true);
        ++forecastShown;
    }
    if (forecastPanel)
        forecastPanel->setVisible(true);
}

// Undoes showForecast: the row with today's weather, hidden while the forecast is open, comes
// back.
void CBattleFieldUI::hideForecast()
{
    SoundManager::getInstance()->playUISound(kSoundCancel);
    if (forecastPanel)
        forecastPanel->setVisible(false);
    if (currentWeatherIcon && currentWeatherIcon->getParent())
        currentWeatherIcon->getParent()->setVisible(true);
}

void CBattleFieldUI::requestEnd()
{
    SoundManager::getInstance()->playUISound(kSoundOk);
    // The automatic continuation is stopped even when there is no layer to take the request.
    battleRoundWorld()->StopAutoContinue();
    if (CMapLayer* layer = battleLayer(manager))
        layer->RequestPhaseEnd();
}

void CBattleFieldUI::closeInfoPanel()
{
    if (infoPanel)
        infoPanel->setVisible(false);
}

void CBattleFieldUI::askQuitToTitle()
{
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (box == nullptr)
        return;
    box->showQuery();
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    box->setQueryGeneral(player ? player->getLeader() : nullptr, CLanguageManager::getInstance()->getText(kQuitText),
                         0);
    // The desk is looked up when the answer arrives, not when the box opens, and the answer is
    // passed on unchanged for the desk to interpret.
    box->setResultCallback([](int answer) {
        if (worlddesk::IDesk* desk = worlddesk::desk())
            desk->returnToTitle(answer);
    });
    // The manager is read from the member at each call rather than captured, so a battle closed
    // while the box is open is not paused or resumed through an old pointer.
    box->setVisibilityCallback([this](bool shown) {
        if (!manager)
            return;
        if (shown)
            manager->pause();
        else
            manager->resume();
    });
}
