/*
 * Chooses the platform object the game talks to and implements the plain one, which has no store
 * behind it. An object set by setInstance wins over the store-backed one, and that wins over the
 * plain one. Workshop jobs on the plain platform only note a failure and start the pump; the
 * scheduler then calls runCallbacks, which reports it through the hook. Most other services answer
 * at once, through a hook where one is set.
 */
#include "platform/CPlatformSdk.h"

#include "platform/CPlatformSdk_Steam.h"
#include "platform/FileIO.h"
#include "platform/PictureFolders.h"
#include "platform/Platform.h"

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

constexpr const char* kPumpKey = "platform.pump";

// Neither raw pointer is owned here; whoever installs an object must keep it alive until it is
// replaced. Only the store-backed platform below belongs to this code.
CPlatformSdk* s_replaced = nullptr;
IStoreClient* s_store = nullptr;
std::unique_ptr<CPlatformSdk_Steam> s_storePlatform;

CPlatformSdk::LanguageSetting& languageSetting()
{
    // Built on first use, so it is ready whenever start-up code installs the setting.
    static CPlatformSdk::LanguageSetting setting;
    return setting;
}

} // namespace

CPlatformSdk* CPlatformSdk::getInstance()
{
    if (s_replaced)
        return s_replaced;
    if (s_store) {
        // Made only when first asked for, over the client installed at that moment.
        if (!s_storePlatform)
            s_storePlatform = std::make_unique<CPlatformSdk_Steam>(*s_store);
        return s_storePlatform.get();
    }
    // Kept until exit and never destroyed: nothing may touch the scheduler while the program shuts down.
    static CPlatformSdk* plain = new CPlatformSdk;
    return plain;
}

CPlatformSdk* CPlatformSdk::setInstance(CPlatformSdk* platform)
{
    CPlatformSdk* previous = s_replaced;
    s_replaced = platform;
    return previous;
}

IStoreClient* CPlatformSdk::setStoreClient(IStoreClient* client)
{
    IStoreClient* previous = s_store;
    // The platform object refers to the old client, so it is dropped before the client changes,
    // and pointers got from getInstance earlier become invalid. Installing the same client again
    // keeps it.
    if (client != s_store)
        s_storePlatform.reset();
    s_store = client;
    return previous;
}

CPlatformSdk::~CPlatformSdk()
{
    cocos2d::Director* director = cocos2d::Director::getInstance();
    // The scheduled pump captures this object and would otherwise run on after its end.
    if (director->isValid())
        director->getScheduler()->unscheduleAllForTarget(this);
}

void CPlatformSdk::getVersionText(char* buffer, std::size_t size)
{
    if (buffer == nullptr || size == 0)
        return;
    // The text is cut to fit and always terminated: a buffer of 8 receives "V 1.0.1". A larger
    // buffer is still filled to at most 64 characters, terminator included.
    std::snprintf(buffer, std::min(size, kVersionTextSize), "V %s", kVersion);
}

int CPlatformSdk::getLanguageId() const
{
    const LanguageSetting& setting = languageSetting();
    return setting.read ? setting.read() : 0;
}

void CPlatformSdk::setLanguageSetting(LanguageSetting setting)
{
    languageSetting() = std::move(setting);
}

void CPlatformSdk::keepLanguageId(int id)
{
    const LanguageSetting& setting = languageSetting();
    if (setting.keep)
        setting.keep(id);
}

void CPlatformSdk::startCallbackPump()
{
    if (m_pumpRunning)
        return;
    // The flag is never cleared here, so one object schedules its pump at most once.
    m_pumpRunning = true;
    cocos2d::Director::getInstance()->getScheduler()->schedule([this](float) { runCallbacks(); }, this,
                                                               kPumpSeconds, false, kPumpKey);
}

void CPlatformSdk::onLoginDone()
{
    cocos2d::log("_pLogo == SendLoginIn 1");
    cocos2d::log("_pLogo == SendLoginIn 2");
    if (isReady && logoHandOver)
        logoHandOver();
}

void CPlatformSdk::quitApplication()
{
    cocos2d::Director::getInstance()->end();
}

int CPlatformSdk::listSubscribedItems(std::vector<TWorkshopItemInfo>& items)
{
    if (listingInProgress)
        return 0;
    items.clear();
    listingInProgress = 1;
    return 1;
}

int CPlatformSdk::uploadWorkshopItem(const std::string&, const std::string&)
{
    // Uploads and updates share this flag: while either failure waits for the pump, both calls
    // answer 1 and the waiting item id stays untouched.
    if (m_workshopFailureDue)
        return 1;
    m_workshopFailureDue = true;
    // A new upload has no item id yet, so the hook hears 0; an update hears the id it was given.
    m_workshopFailureItem = 0;
    startCallbackPump();
    return 0;
}

int CPlatformSdk::updateWorkshopItem(const std::string&, const std::string&, std::uint64_t publishedFileId)
{
    if (m_workshopFailureDue)
        return 1;
    m_workshopFailureDue = true;
    m_workshopFailureItem = publishedFileId;
    startCallbackPump();
    return 0;
}

void CPlatformSdk::runCallbacks()
{
    if (!m_workshopFailureDue)
        return;
    // Cleared before the hook runs, so that an upload started from inside the hook is accepted and
    // reported at a later pump.
    m_workshopFailureDue = false;
    // Emptied before the call, so that the hook may ask again.
    auto hook = std::move(workshopResultHook);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    workshopResultHook = nullptr;
    if (hook)
        hook(kNoStoreResult, m_workshopFailureItem);
}

int CPlatformSdk::getUploadProgress(std::uint64_t& processed, std::uint64_t& total)
{
    // The counts are zeroed even with no job, so the caller never reads stale values.
    processed = 0;
    total = 0;
    return -1;
}

void CPlatformSdk::saveScreenHookA()
{
    if (saveHookA)
        saveHookA(0);
}

void CPlatformSdk::saveScreenHookB()
{
    if (saveHookB)
        saveHookB(0);
}

// The three below were written for callers that always set their hook first; an empty hook is no call.
void CPlatformSdk::reserved180()
{
    if (reservedHook)
        reservedHook(1);
}

int CPlatformSdk::initDataCenter()
{
    if (dataCenterInitHook)
        dataCenterInitHook(0);
    return 0;
}

void CPlatformSdk::loginDataCenter()
{
    if (!dataCenterLoginHook)
        return;
    const std::string name = platform::computerName();
    // The computer's name serves as both user id and user name, there being no account.
    dataCenterLoginHook(name, name, 0);
}

void CPlatformSdk::reserved202(const std::string& first, const std::string& second)
{
    if (textPairHook)
        textPairHook(first, second);
}

std::string CPlatformSdk::getWritablePath() const
{
    return writablePath();
}

void CPlatformSdk::setPictureFolders()
{
    setDefaultPictureFolders();
}

void CPlatformSdk::showMessageBox(const char* message, const char* title, std::function<void()> completion)
{
    platform::showMessageBox(message, title);
    // The box has no answer to report: the completion goes unheard, as callers expect.
    completion = nullptr;
}
