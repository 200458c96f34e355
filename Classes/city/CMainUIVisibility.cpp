#include "city/CMainUI.h"
#include "city/CBKLayoutDrawer.h"
#include "2d/CCActionManager.h"
#include "base/CCDirector.h"
#include "city/CMilitaryUI.h"

#include "city/MainScreenLinks.h"
#include "city/MainScreenRuler.h"
#include "common/FormatText.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "game/RulerQuestions.h"
#include "general/CGeneral.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "common/GuideMode.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleCodes.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "system/SetInfo.h"
#include "platform/CPlatformSdk.h"
#include "gui/pages/PageOpener.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include "extensions/CCScrollView.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"

namespace {

using namespace cocos2d;

constexpr int kAllianceEndedText = 8847;
constexpr int kQuitText = 1778;
constexpr int kSupremeOfficeIllustration = 119;
constexpr int kDsOffice = 3;
constexpr int kDetailButtonStyle = 55;

// The last two camps' alliance has ended: the ds officer names the other camp, once.
void tellAllianceEnded()
{
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    if (!relations->allianceEndedNotice)
        return;
    relations->allianceEndedNotice = 0;
    CCampManager* camps = CCampManager::getInstance();
    CCamp* player = camps->getPlayerCamp();
    CCamp* other = nullptr;
    for (CCamp* camp : camps->getCampsInPlay())
        if (camp && camp != player) {
            other = camp;
            break;
        }
    CCommonTalkUI* box = other ? CCommonTalkUI::getInstance() : nullptr;
    if (!box)
        return;
    char name[128];
    char words[1024];
    other->getName(name, sizeof name);
    formatText(words, sizeof words, CMainUI::languageText(kAllianceEndedText), name);
    box->setSpeakerByOffice(player, kDsOffice);
    box->setMarkup(words);
    box->show(nullptr, true);
}

template <class... Args>
void dropListener(TurnListenerList<Args...>& list, CMainUI* screen, void (CMainUI::*method)(Args...))
{
    const std::unique_ptr<galehold::IDelegate<Args...>> delegate(galehold::newDelegate(screen, method));
    list.remove(delegate.get());
}

// The turn keeps no handler of a screen that is gone.
void dropTurnListeners(CMainUI* screen)
{
    CTurnBased* turn = CTurnBased::getInstance();
    dropListener(turn->playerTurnBeginListeners, screen, &CMainUI::onPlayerTurnStart);
    dropListener(turn->playerTurnEndListeners, screen, &CMainUI::onPlayerTurnEnd);
    dropListener(turn->computerTurnsBeginListeners, screen, &CMainUI::onCampEvent);
    dropListener(turn->messageListeners, screen, &CMainUI::onTextEvent);
    dropListener(turn->dayBeginListeners, screen, &CMainUI::onOtherDateEvent);
    dropListener(turn->dayEndListeners, screen, &CMainUI::onOtherDateEvent);
}

} // namespace

void CMainUI::hideForWorld()
{
    setInputBlocked(true);
    setVisible(false);
    mainscreen::cityScene().onHidden();
    removeOpenScreen(this);
    // Leaving the city pauses the weather a second time as well; pausing only sets a flag and stops a sound.
    if (mainscreen::cityScene().hasWeather())
        mainscreen::cityScene().pauseWeather();
}

void CMainUI::backToMainScreen()
{
    m_openPanel = nullptr;
    setInputBlocked(false);
    mainscreen::bigMap().closeMapUI();
    setVisible(true);
    mainscreen::cityScene().onShown();
    mainscreen::bigMap().enableBackButtonOnFirstDay();
    if (mainscreen::cityScene().hasWeather())
        mainscreen::cityScene().resumeWeather();
    tellAllianceEnded();
    pushOpenScreen(this, this);
}

void CMainUI::enterCity(CCity* city)
{
    setVisible(true);
    backToMainScreen();
    // The scene always shows the player's capital; the panel shows the picked city.
    mainscreen::cityScene().buildScene(m_viewport->getContainer(), city);
    refreshForCity(city);
}

void CMainUI::setPanelEmbedded(bool embed)
{
    if (!m_cityPanel)
        return;
    m_cityPanel->retain();
    m_cityPanel->removeFromParent();
    CBaseLayerUI2* frame = embed ? CBaseLayerUI2::getInstance() : nullptr;
    if (embed && frame) {
        m_resourceNode->setVisible(false);
        applyButtonStyle(button("Button_detail_res"), kDetailButtonStyle);
        m_cityInfo->setVisible(false);
        m_zoom->setVisible(false);
        m_funcNode->setVisible(false);
        frame->addChild(m_cityPanel);
    } else {
        // Without the frame the panel stays where it belongs.
        m_cityInfo->addChild(m_cityPanel);
        m_zoom->setVisible(true);
        m_cityInfo->setVisible(true);
        m_funcNode->setVisible(true);
    }
    m_cityPanel->release();
}

void CMainUI::setInputBlocked(bool blocked)
{
    if (m_inputBlocker)
        m_inputBlocker->setVisible(blocked);
}

bool CMainUI::coversWindow() const
{
    if (!m_viewport || !m_viewport->isVisible() || getScale() != 1.f || getPosition() != cocos2d::Vec2::ZERO)
        return false;
    const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
    const cocos2d::Size shown = m_viewport->getViewSize();
    if (shown.width < win.width || shown.height < win.height)
        return false;
    CBKLayoutDrawer* landscape = CBKLayoutDrawer::getInstance();
    if (!landscape || !landscape->landscapeLoaded())
        return false;
    for (const cocos2d::Node* node = landscape; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
        if (node == m_viewport)
            return true;
    }
    return false;
}

namespace {

// The attention rings around the desk's buttons turn for ever; they stand still while nobody is at the game.
void pauseRings(cocos2d::Node* node, bool paused)
{
    for (cocos2d::Node* child : node->getChildren()) {
        if (child->getTag() == CMainUI::kRingTag) {
            if (paused)
                child->getActionManager()->pauseTarget(child);
            else
                child->getActionManager()->resumeTarget(child);
        }
        pauseRings(child, paused);
    }
}

} // namespace

void CMainUI::updateFrame(float seconds)
{
    const bool resting = m_idle.step(seconds);
    if (resting != m_resting) {
        m_resting = resting;
        pauseRings(this, resting);
    }
    mainscreen::cityScene().setResting(resting);
    mainscreen::cityScene().update(seconds);
    // An order given on any page shows on the panel once it is carried out, not at the next talk line.
    if (m_recordsChanged) {
        m_recordsChanged = false;
        if (m_currentCity)
            refreshForCity(m_currentCity);
    }
    if (!guideRunning)
        return;
    if (mainscreen::tutorial().step(seconds) == 3) {
        guideRunning = false;
        mainscreen::tutorial().destroy();
    }
}

void CMainUI::askQuitGame()
{
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (!box)
        return;
    CCamp* camp = playerCamp();
    char words[1024];
    formatText(words, sizeof words, CMainUI::languageText(kQuitText));
    box->setQueryGeneral(camp ? camp->getLeader() : nullptr, words, 0);
    box->showQuery();
    box->setResultCallback([this](int answer) { onQuitAnswer(answer); });
}

void CMainUI::onQuitAnswer(int answer)
{
    if (answer == 0) {
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
    } else if (answer == 1) {
        exitGame();
    }
}

void CMainUI::returnToTitle(int answer)
{
    if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
        box->closeQuery();
    if (answer != 1)
        return;
    // Off the stack while the screen still lives: the stack does not own its entries.
    removeOpenScreen(this);
    clearGameState();
    // From here on this object is gone: only process-wide state is touched.
    mainscreen::leaving().showTitle();
    if (mainscreen::cityScene().hasWeather())
        mainscreen::cityScene().pauseWeather();
    mainscreen::leaving().resetGameTables();
}

void CMainUI::clearGameState()
{
    // The settings opened from the campaign go with it: left open they would stand over the title menu.
    if (CSetSystemUI* settings = CSetSystemUI::existingInstance())
        if (settings->isVisible())
            settings->onClose(nullptr);
    // Whatever screens exist, the stored sets go before the generals they name.
    CMilitaryUI::clearAllStoredSets();
    if (CMilitaryUI* dispatch = CMilitaryUI::existing())
        dispatch->forgetCampaign();
    mainscreen::leaving().tearDownCampaign();
    CMainUI* screen = existing();
    if (!screen)
        return;
    // A desk panel left open stands in the shared top layer: it would stay over the title menu.
    if (screen->m_openPanel != nullptr) {
        removeOpenScreen(screen->m_openPanel);
        screen->m_openPanel->removeFromParent();
        screen->m_openPanel = nullptr;
    }
    mainscreen::cityScene().clearScene();
    screen->m_rulerScreens->uninstall();
    dropTurnListeners(screen);
    removeOpenScreen(screen);
    screen->removeFromParent();
    screen->release();
}

void CMainUI::showSupremeOfficeIllustration(std::function<void()> onClosed)
{
    CIllustrationManager* pictures = CIllustrationManager::getInstance();
    pictures->setTextCallback(galehold::newDelegate(this, &CMainUI::formatProclamationText));
    pictures->showIllustration(kSupremeOfficeIllustration);
    // The picture screen has no close callback yet: the turn goes on once the page is done.
    const auto closed = [this, onClosed = std::move(onClosed)] {
        onProclamationClosed();
        if (onClosed)
            onClosed();
    };
    if (pictures->isIllustrationDone()) {
        closed();
        return;
    }
    schedule(
        [this, closed](float) {
            if (!CIllustrationManager::getInstance()->isIllustrationDone())
                return;
            unschedule("proclamation");
            closed();
        },
        "proclamation");
}

void CMainUI::formatProclamationText(const TIllustrationInfo* info, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    buffer[0] = '\0';
    CCamp* camp = playerCamp();
    CGeneral* leader = camp ? camp->getLeader() : nullptr;
    CCity* capital = playerCapital();
    char name[128] = "";
    char city[128] = "";
    if (leader)
        leader->getFullName(name, sizeof name);
    if (capital)
        capital->formatName(city, sizeof city);
    formatText(buffer, static_cast<std::size_t>(size), CMainUI::languageText(info ? info->TextID : 0), name, city);
}

void CMainUI::onProclamationClosed()
{
    CTurnBased::getInstance()->continueFlag = 1;
}

void CMainUI::onPlayerTurnStart(unsigned year, unsigned month, unsigned day)
{
    setDateText(static_cast<int>(year), static_cast<int>(month));
    for (DynamicButton& d : m_dynamic)
        d.newFlag = 1;
    CCity* capital = playerCapital();
    refreshForCity(capital);
    mainscreen::IBigMap& map = mainscreen::bigMap();
    map.setContinueMarker(false);
    map.setSatrapPanelLockBack(CCampManager::getInstance()->getPlayerCamp() ? capital : nullptr);
    map.setDate(year, month, day);
    backToMainScreen();
    mainscreen::cityScene().buildScene(m_viewport->getContainer(), capital);
    mainscreen::cityScene().onTurnStart();
    if (capital != nullptr)
        remindDueLoans();
    showFirstNewGamePopup();
    // The campaign's first month keeps the music its opening started.
    if (!CTurnBased::getInstance()->newGame)
        playSeasonMusic(static_cast<int>(year), static_cast<int>(month));
}

void CMainUI::showFirstNewGamePopup()
{
    // Once per installation, and only in the language its pictures were made for.
    constexpr int kPopupLanguage = 6;
    SetInfo& settings = theSetInfo();
    if (settings.isFirst4Event == 0 || CPlatformSdk::getInstance()->getLanguageId() != kPopupLanguage)
        return;
    settings.isFirst4Event = 0;
    CSetSystemUI::saveConfig();
    pages::openPage("CNewGame4EeventUI::open");
}

void CMainUI::remindDueLoans()
{
    constexpr int kReminderText = 8570;
    constexpr int kMonthsAhead = 2;
    const CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    bool due = false;
    for (const TNpcLoan& loan : CNpcInfoManager::getInstance()->getLoans(camp))
        due = due || (loan.amount > 0 && loan.monthsLeft <= kMonthsAhead);
    CCommonTalkUI* talk = due ? CCommonTalkUI::getInstance() : nullptr;
    if (talk == nullptr)
        return;
    talk->setSpeakerByOffice(camp, 0);
    char text[512];
    talk->setText(formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kReminderText)));
    talk->show(nullptr, true);
}

void CMainUI::onPlayerTurnEnd(unsigned year, unsigned month, unsigned)
{
    // The map's music of peace or war takes over from the city's season.
    CTurnBased::getInstance()->refreshBigMapMusic();
    setDateText(static_cast<int>(year), static_cast<int>(month));
    setVisible(false);
    hideForWorld();
    mainscreen::bigMap().openMapUI();
    mainscreen::bigMap().setContinueMarker(true);
}
