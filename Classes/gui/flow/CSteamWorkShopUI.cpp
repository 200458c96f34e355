/*
 * Takes one scenario from the dialog to the platform and records the outcome. An upload makes a
 * staged copy, chooses between new item and update from the scenario's work info, hands the copy
 * over and then polls on a timer until the platform calls the result hook. The hook ends the job
 * through the screen that started it or, once that screen is gone, through a static path working
 * from its own copy of the job. A new upload needs m_job to be empty, and setState alone writes
 * the status line and enables the buttons.
 */
#include "gui/flow/CSteamWorkShopUI.h"

#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "gui/flow/NewGameSteps.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "platform/CPlatformSdk.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <cstdio>

using namespace cocos2d;

namespace {

constexpr const char* kPollKey = "workshop.poll";

CSteamWorkShopUI* s_workShopUI = nullptr;
std::string s_tempFolder;

const char* shareText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

} // namespace

std::int32_t workshopAuthorId()
{
    // The unsigned step keeps the low 32 bits, so user id 0x100000005 gives 5. An id with bit 31
    // set comes out negative, which still compares equal to the value stored in the same way.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(CPlatformSdk::getInstance()->getUserId()));
}

CSteamWorkShopUI* CSteamWorkShopUI::getInstance()
{
    return screenSingleton(
        s_workShopUI, [] { return new (std::nothrow) CSteamWorkShopUI(); },
        [](CSteamWorkShopUI* screen) { return screen->initScreen(); });
}

void CSteamWorkShopUI::destroyInstance()
{
    // The timer's callback captures the screen, so it is removed before the screen is let go. A
    // job still running then ends through the hook's static path.
    if (s_workShopUI != nullptr)
        s_workShopUI->unschedule(kPollKey);
    dropScreenSingleton(s_workShopUI);
}

void CSteamWorkShopUI::install(bool on)
{
    if (!on) {
        setScenarioShareOpener(nullptr);
        return;
    }
    // The screen is fetched at each share instead of being captured, so the opener stays usable
    // after destroyInstance. If the screen cannot be made, the share does nothing.
    setScenarioShareOpener([](const std::string& name, const std::string& description, const std::string& folder) {
        if (CSteamWorkShopUI* screen = getInstance())
            screen->showForScenario(name, description, folder);
    });
}

void CSteamWorkShopUI::setTempFolder(const std::string& folder)
{
    s_tempFolder = folder;
}

bool CSteamWorkShopUI::initScreen()
{
    if (!Layer::init())
        return false;
    Node* backdrop = nullptr;
    Node* panel = nullptr;
    if (!loadDialogLayout(this, kScreenFile, kBackdropTag, backdrop, panel))
        return false;
    Node* body = panel->getChildByTag(kBodyTag);
    if (body == nullptr)
        return false;
    // The casts give null for a missing tag as well as for a node of another type, so the one test
    // below covers both.
    m_path = dynamic_cast<ui::Text*>(body->getChildByTag(kPathTag));
    m_status = dynamic_cast<ui::Text*>(body->getChildByTag(kStatusTag));
    m_close = dynamic_cast<ui::Button*>(body->getChildByTag(kCloseTag));
    m_upload = dynamic_cast<ui::Button*>(body->getChildByTag(kUploadTag));
    if (m_path == nullptr || m_status == nullptr || m_close == nullptr || m_upload == nullptr)
        return false;
    m_close->addClickEventListener([this](Ref*) { close(); });
    m_upload->addClickEventListener([this](Ref*) { uploadScenario(); });
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CSteamWorkShopUI::showForScenario(const std::string& title, const std::string& description,
                                       const std::string& folder)
{
    CPlatformSdk* platform = CPlatformSdk::getInstance();
    platform->pendingItem.title = title;
    platform->pendingItem.description = description;
    // A longer path is refused at the upload rather than cut into another folder's.
    m_shownFolder = folder;
    m_path->setString(folder);
    setState(kReady);
    showScreen(this, this);
}

void CSteamWorkShopUI::close()
{
    setVisible(false);
    removeOpenScreen(this);
    SoundManager::getInstance()->playUISound(1);
}

void CSteamWorkShopUI::fail(int code)
{
    // The code is stored first because setState prints m_lastResult in the failure text.
    m_lastResult = code;
    setState(kFailed);
}

void CSteamWorkShopUI::uploadScenario()
{
    SoundManager::getInstance()->playUISound(0);
    m_dots = 0;
    if (m_job != nullptr) {
        // One job at a time, or its completion could not tell which scenario it belongs to.
        fail(kJobHeld);
        return;
    }
    if (m_shownFolder.empty()) {
        setState(kFailed);
        return;
    }
    setState(kRunning);
    auto job = std::make_unique<UploadJob>();
    job->scenarioFolder = m_shownFolder;
    const std::string temp = s_tempFolder.empty() ? workshop::userTempFolder() : s_tempFolder;
    // Nothing goes out when the copy could not be made whole: the staging step leaves no folder behind.
    const int staged = workshop::makeStagingCopy(job->scenarioFolder, temp, job->staged);
    if (staged != workshop::kStaged) {
        fail(staged);
        return;
    }
    m_path->setString(job->scenarioFolder);
    workshop::readWorkInfo(job->scenarioFolder, m_info);

    CPlatformSdk* platform = CPlatformSdk::getInstance();
    // Both parts must hold for an update. A scenario carrying another user's author id, or item id
    // 0, goes out as a new item.
    const bool update = m_info.authorID == workshopAuthorId() && m_info.publishedfileid != 0;
    // The hook gets its own copy of the job because m_job is destroyed together with the screen.
    const UploadJob record = *job;
    std::weak_ptr<int> alive = m_alive;
    platform->workshopResultHook = [record, alive](int code, std::uint64_t itemId) {
        const int id = static_cast<int>(static_cast<std::uint32_t>(itemId));
        // Testing s_workShopUI alone is not enough: a screen created after the old one was
        // destroyed has no m_job, so the result would never reach config.json. The expired pointer
        // sends that case to the static path.
        if (!alive.expired() && s_workShopUI != nullptr)
            s_workShopUI->onUploadFinished(code, id);
        else if (code != CPlatformSdk::kNoStoreResult)
            completeJob(record, id);
        else
            workshop::deleteFolderTree(record.staged.datedFolder);
    };
    // From here on `job` is empty, so the calls below read the folders through m_job.
    m_job = std::move(job);
    // The item id passes through 32 unsigned bits to avoid sign extension. Id 3000000000 is held
    // as -1294967296, and widening that directly would give a huge wrong number.
    const int answer =
        update ? platform->updateWorkshopItem(m_job->staged.datedFolder, m_job->staged.folderName,
                                              static_cast<std::uint64_t>(static_cast<std::uint32_t>(m_info.publishedfileid)))
               : platform->uploadWorkshopItem(m_job->staged.datedFolder, m_job->staged.folderName);
    if (answer != 0) {
        // The platform runs a job of its own: this one never started, so nothing is recorded.
        platform->workshopResultHook = nullptr;
        workshop::deleteFolderTree(m_job->staged.datedFolder);
        m_job.reset();
        fail(answer);
        return;
    }
    setState(kRunning);
    // The key names a single timer, so one left from an earlier job is removed before the new one
    // starts.
    unschedule(kPollKey);
    schedule([this](float delta) { pollUploadProgress(delta); }, kPollSeconds, kPollKey);
}

void CSteamWorkShopUI::completeJob(const UploadJob& job, int itemId)
{
    workshop::TWorkInfo info;
    // The existing info is read first so that the write below changes the item and author but
    // keeps the other values that were read. No screen member is used, which lets the hook call
    // this without a screen.
    workshop::readWorkInfo(job.scenarioFolder, info);
    info.publishedfileid = itemId;
    info.authorID = workshopAuthorId();
    workshop::writeWorkInfo(job.scenarioFolder, info);
    workshop::deleteFolderTree(job.staged.datedFolder);
}

void CSteamWorkShopUI::onUploadFinished(int resultCode, int itemId)
{
    // Polling stops before the final state is set, otherwise the next tick would put the status
    // back to running.
    unschedule(kPollKey);
    m_lastResult = resultCode;
    if (m_job != nullptr) {
        if (resultCode != CPlatformSdk::kNoStoreResult)
            completeJob(*m_job, itemId);
        else
            workshop::deleteFolderTree(m_job->staged.datedFolder);
        m_job.reset();
    }
    // Result code 1 is the success value; every other code shows as a failure with its number.
    setState(resultCode == 1 ? kSucceeded : kFailed);
}

void CSteamWorkShopUI::pollUploadProgress(float)
{
    std::uint64_t processed = 0;
    std::uint64_t total = 0;
    if (CPlatformSdk::getInstance()->getUploadProgress(processed, total) == -1)
        return;
    // The counter is wrapped before drawing and raised after it, so successive polls draw with 0,
    // 1, 2 and show one, two and three dots. The next poll turns 3 into 0 and starts again at one
    // dot.
    m_dots %= 3;
    setState(kRunning);
    ++m_dots;
}

void CSteamWorkShopUI::setState(int state)
{
    m_state = state;
    char text[512];
    switch (state) {
    case kReady:
        std::snprintf(text, sizeof text, "---");
        break;
    case kRunning:
        std::snprintf(text, sizeof text, "%s%s", shareText(kBusyText),
                      m_dots == 0 ? "." : m_dots == 1 ? ".." : "...");
        break;
    case kSucceeded:
        std::snprintf(text, sizeof text, "%s", shareText(kSharedText));
        break;
    default:
        std::snprintf(text, sizeof text, "%s ( ErrorCode = %d )", shareText(kFailedText), m_lastResult);
        break;
    }
    m_status->setString(text);
    // Only the button is blocked while a job runs; the right mouse button still reaches close().
    m_close->setEnabled(state != kRunning);
    // After a failure the upload button stays disabled until showForScenario sets kReady again.
    m_upload->setEnabled(state == kReady || state == kSucceeded);
}
