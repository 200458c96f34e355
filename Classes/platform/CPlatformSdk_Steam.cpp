#include "platform/CPlatformSdk_Steam.h"

#include "platform/Platform.h"
#include "platform/StoreLanguage.h"

namespace {

constexpr int kDetailsMaxAgeSeconds = 60;

} // namespace

CPlatformSdk_Steam::CPlatformSdk_Steam(IStoreClient& store) : m_store(store) {}

CPlatformSdk_Steam::~CPlatformSdk_Steam()
{
    clearItems();
}

int CPlatformSdk_Steam::initPlatform()
{
    if (!m_store.init())
        return 1;
    m_store.placeNotificationsTopLeft();
    m_appId = m_store.appId() & 0xffffffu;
    clearItems();
    startCallbackPump();
    m_uploadJob.reset();
    m_updateJob.reset();
    return 0;
}

void CPlatformSdk_Steam::shutdownPlatform()
{
    m_store.shutdown();
}

int CPlatformSdk_Steam::getLanguageId() const
{
    const int id = languageIdForStoreName(m_store.currentGameLanguage());
    keepLanguageId(id);
    return id;
}

void CPlatformSdk_Steam::runCallbacks()
{
    m_store.runCallbacks();
}

void CPlatformSdk_Steam::unlockAchievement(const std::string& name)
{
    m_store.setAchievement(name);
    m_store.storeStats();
    m_store.requestCurrentStats();
}

void CPlatformSdk_Steam::clearAchievement(const std::string& name)
{
    m_store.clearAchievement(name);
    m_store.storeStats();
    m_store.requestCurrentStats();
}

std::uint64_t CPlatformSdk_Steam::getUserId() const
{
    return m_store.hasUser() ? m_store.userId() : kPlainUserId;
}

void CPlatformSdk_Steam::clearItems()
{
    for (std::unique_ptr<CWorkshopItem>& record : items) {
        if (record && record->detailsCall != kNoStoreCall)
            m_store.cancelCall(record->detailsCall);
        record.reset();
    }
    itemCount = 0;
}

bool CPlatformSdk_Steam::installFolderOf(StoreItemId item, std::string& folder)
{
    if ((m_store.itemState(item) & kItemStateInstalled) == 0)
        return false;
    TItemInstallInfo info;
    if (!m_store.itemInstallInfo(item, info))
        return false;
    folder = info.folder;
    return true;
}

void CPlatformSdk_Steam::refreshSubscribedItems()
{
    clearItems();
    for (StoreItemId item : m_store.subscribedItems(kMostItems))
        addSubscribedItem(item);
}

void CPlatformSdk_Steam::addSubscribedItem(StoreItemId item)
{
    std::string folder;
    if (itemCount >= kMostItems || !installFolderOf(item, folder))
        return;
    auto record = std::make_unique<CWorkshopItem>();
    record->installFolder = folder;
    record->details.publishedFileId = item;
    CWorkshopItem* target = record.get();
    items[static_cast<std::size_t>(itemCount++)] = std::move(record);
    target->detailsCall = m_store.requestItemDetails(
        item, kDetailsMaxAgeSeconds, [target, item](const TStoreItemDetails& details, bool ioFailure) {
            target->detailsCall = kNoStoreCall;
            // A failed call leaves the record with its id only, but it is answered all the same.
            if (!ioFailure) {
                target->details = details;
                target->details.publishedFileId = item;
            }
            target->detailsReady = true;
        });
}

int CPlatformSdk_Steam::firstPendingItem() const
{
    for (int i = 0; i < itemCount; ++i)
        if (!items[static_cast<std::size_t>(i)]->detailsReady)
            return i;
    return itemCount;
}

int CPlatformSdk_Steam::listSubscribedItems(std::vector<TWorkshopItemInfo>& list)
{
    if (CPlatformSdk::listSubscribedItems(list) == 0)
        return 0;
    for (StoreItemId item : m_store.subscribedItems(kMostItems)) {
        std::string folder;
        if (!installFolderOf(item, folder))
            continue;
        std::vector<platform::FolderItem> entries;
        platform::listFolder(folder, entries);
        std::erase_if(entries, [](const platform::FolderItem& e) { return !e.name.empty() && e.name[0] == '.'; });
        // An item is one scenario folder and nothing beside it.
        if (entries.size() != 1 || !entries[0].isDirectory)
            continue;
        TWorkshopItemInfo info;
        info.contentFolder = folder;
        info.itemName = entries[0].name;
        info.publishedFileId = item;
        list.push_back(std::move(info));
    }
    listingInProgress = 0;
    return static_cast<int>(list.size());
}

int CPlatformSdk_Steam::uploadWorkshopItem(const std::string& contentFolder, const std::string& itemName)
{
    if (m_uploadJob)
        return 1;
    m_uploadJob = std::make_unique<CUploadItem>(m_store, m_appId, pendingItem, contentFolder, itemName);
    m_uploadJob->onFinish = [this](int code) { onJobFinished(m_uploadJob, code); };
    m_uploadJob->start();
    return 0;
}

int CPlatformSdk_Steam::updateWorkshopItem(const std::string& contentFolder, const std::string& itemName,
                                           std::uint64_t publishedFileId)
{
    if (m_updateJob)
        return 1;
    m_updateJob =
        std::make_unique<CUpdateItem>(m_store, m_appId, pendingItem, contentFolder, itemName, publishedFileId);
    m_updateJob->onFinish = [this](int code) { onJobFinished(m_updateJob, code); };
    m_updateJob->start();
    return 0;
}

// The job is deleted from inside its own finish: it touches nothing of itself afterwards.
void CPlatformSdk_Steam::onJobFinished(std::unique_ptr<CUploadItem>& job, int code)
{
    const StoreItemId item = job->publishedFileId;
    if (workshopResultHook) {
        auto hook = std::move(workshopResultHook);
        workshopResultHook = nullptr;
        hook(code, item);
    }
    job.reset();
}

int CPlatformSdk_Steam::getUploadProgress(std::uint64_t& processed, std::uint64_t& total)
{
    CUploadItem* job = m_uploadJob ? m_uploadJob.get() : m_updateJob.get();
    if (!job)
        return CPlatformSdk::getUploadProgress(processed, total);
    return m_store.getItemUpdateProgress(job->updateHandle, processed, total);
}

std::string CPlatformSdk_Steam::getWorkshopFolder()
{
    if (!m_workshopFolder.empty())
        return m_workshopFolder;
    const std::vector<StoreItemId> first = m_store.subscribedItems(1);
    std::string folder;
    if (!first.empty() && installFolderOf(first[0], folder)) {
        const std::size_t cut = folder.find_last_of('/');
        m_workshopFolder = cut == std::string::npos ? folder : folder.substr(0, cut);
    }
    return m_workshopFolder;
}
