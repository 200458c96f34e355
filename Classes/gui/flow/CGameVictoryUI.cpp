/*
 * Plays the ending of a campaign as a row of entries, one after another. showResult keeps the
 * result kind, start loads the entries and formats their texts up front, and nextEntry moves
 * m_index on and hands the entry to showEntry. An entry arranges its own successor, a timer for a
 * talk line or the viewer's finish callback for an illustration, and both lead back to nextEntry
 * until the index passes the last entry. endSequence then lets go of the shared talk box and
 * viewer before the closing screen opens.
 */
#include "gui/flow/CGameVictoryUI.h"

#include "gui/framework/CPublicLayer.h"
#include "game/CampaignSaveSource.h"
#include "common/SaveSlot.h"
#include "common/BgMusicConfigManager.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/FormatText.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/flow/CGameEndUI.h"
#include "gui/flow/CGameOverUI.h"
#include "gui/dialogs/CIllustrationsUI.h"
#include "gui/flow/GameEndings.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "platform/CPlatformSdk.h"
#include "story/CAchievementManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <cstring>
#include <new>

using namespace cocos2d;

namespace {

constexpr float kStepDelay = 0.01f;
constexpr int kTextSize = 1024;
// Result kinds as showResult receives them. Any other value still plays an ending, but records
// nothing and goes on to the roll.
constexpr int kUnification = 3;
constexpr int kDefeat = 1;

CGameVictoryUI* s_gameVictoryUI = nullptr;

// The name is copied into the returned string, so the local buffer may go. Without a general the
// name reads "---".
std::string nameOf(const CGeneral* g)
{
    char name[256];
    return g ? g->getFullName(name, sizeof name) : "---";
}

} // namespace

CGameVictoryUI* CGameVictoryUI::getInstance()
{
    return screenSingleton(
        s_gameVictoryUI, [] { return new (std::nothrow) CGameVictoryUI(); },
        [](CGameVictoryUI* screen) { return screen->init(); });
}

bool CGameVictoryUI::init()
{
    if (!Layer::init())
        return false;
    if (loadScreenLayout(this, "gameVictory.csb") == nullptr)
        return false;
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CGameVictoryUI::showResult(int resultKind)
{
    m_resultKind = resultKind;
    CCampaignCounters& counters = CCampManager::getInstance()->counters;
    // endmark makes this a one-time step: a second unification result in the same game skips the
    // block and still plays the ending. The mark is set before the save source is made, so that a
    // save taking in the counters carries it.
    if (resultKind == kUnification && counters.endmark == 0) {
        counters.endmark = 1;
        CAchievementManager* achievements = CAchievementManager::getInstance();
        achievements->recordCampaignVictory();
        achievements->save();
        const CCampaignSaveSource source;
        autoSaveGame(source);
    }
    start();
}

void CGameVictoryUI::start()
{
    std::string music;
    CBgMusicConfigManager::getInstance()->getGameEndMusic(music, 0);
    // The first track plays through once and its end starts the second. The callback captures
    // nothing, so it does not depend on this screen.
    SoundManager::getInstance()->playMusic(music, false, [](int, const std::string&) {
        std::string next;
        CBgMusicConfigManager::getInstance()->getGameEndMusic(next, 1);
        SoundManager::getInstance()->playMusic(next, true);
    });
    loadEntries();
    for (GameVictoryEntry& entry : m_entries)
        formatEntryText(entry);
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    nextEntry();
}

void CGameVictoryUI::loadEntries()
{
    // One before the first entry, because nextEntry advances before it looks.
    m_index = -1;
    m_entries.clear();
    m_finalType = gameFinalType(m_resultKind, CCampManager::getInstance()->getPlayerCamp());
    if (m_finalType == 1)
        CPlatformSdk::getInstance()->reportMilestone(14);
    else if (m_finalType == 2)
        CPlatformSdk::getInstance()->reportMilestone(5);
    const std::string text = readResourceText(kConfigPath);
    fatalLoadError(!readVictoryRows(text, m_finalType, m_entries), 0, kConfigPath);
}

// namePattern tells how many names the text takes: 1 the ruler, 2 the ruler and the first heir, 3
// the ruler twice, anything else none. The placeholders of the text have to agree with it.
void CGameVictoryUI::formatEntryText(GameVictoryEntry& entry) const
{
    const CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    const CGeneral* ruler = camp ? camp->getLeaderOrKept() : nullptr;
    const char* format = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(entry.textId));
    char text[kTextSize];
    switch (entry.namePattern) {
    case 1:
        formatText(text, sizeof text, format, nameOf(ruler));
        break;
    case 2: {
        std::vector<CGeneral*> heirs;
        // getHeirs cannot be called on a const camp, hence the cast. With no camp or no heir the
        // second name becomes "---".
        if (camp)
            const_cast<CCamp*>(camp)->getHeirs(heirs);
        formatText(text, sizeof text, format, nameOf(ruler), nameOf(heirs.empty() ? nullptr : heirs.front()));
        break;
    }
    case 3:
        formatText(text, sizeof text, format, nameOf(ruler), nameOf(ruler));
        break;
    default:
        formatText(text, sizeof text, format);
        break;
    }
    entry.text = text;
}

void CGameVictoryUI::nextEntry()
{
    // An entry of a kind this screen cannot show is passed over, or the sequence would stop for good.
    do {
        // With entry types 0, 5, 1 the index goes from 0 straight to 2. The bounds test comes
        // first in the condition, so an index past the end is not used to read an entry.
        ++m_index;
    } while (m_index < static_cast<int>(m_entries.size()) && m_entries[m_index].type != 0 &&
             m_entries[m_index].type != 1);
    if (m_index < static_cast<int>(m_entries.size())) {
        showEntry();
        return;
    }
    endSequence();
    if (m_resultKind == kDefeat) {
        if (CGameEndUI* screen = CGameEndUI::getInstance())
            screen->show();
    } else if (CGameOverUI* roll = CGameOverUI::getInstance()) {
        roll->show();
    }
}

void CGameVictoryUI::endSequence()
{
    if (CCommonTalkUI* talk = CCommonTalkUI::getInstance())
        talk->hide();
    // Pending timers and the viewer's callback both lead to nextEntry, so they are dropped here,
    // or they could move an ended sequence on.
    unscheduleAllCallbacks();
    setVisible(false);
    if (CIllustrationsUI* viewer = CIllustrationsUI::getInstance())
        viewer->finishCallback = nullptr;
}

void CGameVictoryUI::showEntry()
{
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    CIllustrationsUI* viewer = CIllustrationsUI::getInstance();
    // The previous entry may have been of either kind, so both the talk box and the viewer are
    // cleared away.
    if (m_index > 0) {
        if (talk)
            talk->hide();
        if (viewer)
            viewer->hideQuietly();
    }
    const GameVictoryEntry& entry = m_entries[m_index];
    if (entry.type == 0) {
        m_talkSeconds = kTalkSeconds;
        if (talk) {
            talk->setSpeaker(CGeneralManager::getInstance()->getGeneral(kTalkSpeaker));
            talk->setMarkup(entry.text.c_str());
            talk->show(nullptr, false);
            talk->userCanClose = false;
        }
        // A timer still pending under this key is removed, so the ten seconds count from this
        // line.
        unschedule(kNextTimer);
        // nextEntry runs from the step timer, 0.01 s after the 10 s are over, and not inside the
        // callback of kNextTimer, which the next talk line removes and sets again. The timer is
        // set even without a talk box, so the sequence still goes on.
        scheduleOnce([this](float) { scheduleOnce([this](float) { nextEntry(); }, kStepDelay, kStepTimer); },
                     m_talkSeconds, kNextTimer);
        return;
    }
    if (talk)
        talk->hide();
    CIllustrationManager* manager = CIllustrationManager::getInstance();
    // Set before showIllustration, so that a caption asked for during that call already comes from
    // getEntryText.
    manager->setTextCallback(new galehold::CMethodDelegate3<CGameVictoryUI, const TIllustrationInfo*, char*, int>(
        this, &CGameVictoryUI::getEntryText));
    manager->showIllustration(entry.illustrationId);
    // An illustration that is over at once (none of that number, no pages, no viewer) is not waited for.
    if (manager->isIllustrationDone() || viewer == nullptr) {
        // Going through the timer lets this call return first; a run of such entries would
        // otherwise nest nextEntry and showEntry ever deeper.
        scheduleOnce([this](float) { nextEntry(); }, kStepDelay, kStepTimer);
        return;
    }
    viewer->setClickAdvance(false);
    viewer->finishCallback = [this] { nextEntry(); };
    // One step later the callback is put in place again if the viewer is still running, in case it
    // was cleared or replaced in between.
    scheduleOnce(
        [this](float) {
            if (CIllustrationsUI* v = CIllustrationsUI::getInstance(); v && !v->finished)
                v->finishCallback = [this] { nextEntry(); };
        },
        kStepDelay, kStepTimer);
}

void CGameVictoryUI::getEntryText(const TIllustrationInfo*, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    // The buffer holds a valid empty string even when the index is outside the entries, before the
    // first or after the last.
    buffer[0] = '\0';
    if (m_index >= 0 && m_index < static_cast<int>(m_entries.size()))
        formatText(buffer, static_cast<std::size_t>(size), "%s", m_entries[m_index].text);
}
