#include "platform/CUploadItem.h"

#include "platform/WorkshopItemInfo.h"

#include "platform/CCFileUtils.h"

#include <utility>

namespace {

constexpr int kCommunityFileType = 0;
constexpr int kPublicVisibility = 0;
constexpr const char* kChangeNote = "Change ";

// The code a call's answer ends the job with, or 0 when the call succeeded. An answer lost on the way says
// nothing else worth reading.
int failureOf(int result, bool ioFailure)
{
    if (ioFailure)
        return kStoreResultIoFailure;
    return result == kStoreResultOk ? 0 : result;
}

} // namespace

CUploadItem::CUploadItem(IStoreClient& store, std::uint32_t appId, const TWorkshopItemInfo& pending,
                         std::string contentFolder, std::string itemName)
    : m_store(store), m_appId(appId), m_pending(pending), m_contentFolder(std::move(contentFolder)),
      m_itemName(std::move(itemName))
{
}

CUploadItem::~CUploadItem()
{
    cancelCalls();
}

void CUploadItem::cancelCalls()
{
    if (m_createdCall != kNoStoreCall)
        m_store.cancelCall(m_createdCall);
    if (m_submittedCall != kNoStoreCall)
        m_store.cancelCall(m_submittedCall);
    m_createdCall = m_submittedCall = kNoStoreCall;
}

void CUploadItem::start()
{
    if (m_createdCall != kNoStoreCall)
        m_store.cancelCall(m_createdCall);
    m_createdCall = m_store.createItem(m_appId, kCommunityFileType,
                                       [this](const TCreateItemResult& result, bool ioFailure) {
                                           m_createdCall = kNoStoreCall;
                                           onItemCreated(result, ioFailure);
                                       });
}

void CUploadItem::onItemCreated(const TCreateItemResult& result, bool ioFailure)
{
    if (const int failed = failureOf(result.result, ioFailure)) {
        finish(failed);
        return;
    }
    if (result.agreementNeeded) {
        finish(kAgreementNeeded);
        return;
    }
    publishedFileId = result.publishedFileId;
    const StoreUpdateHandle handle = m_store.startItemUpdate(m_appId, publishedFileId);
    m_store.setItemTitle(handle, m_pending.title);
    m_store.setItemDescription(handle, m_pending.description);
    m_store.setItemVisibility(handle, kPublicVisibility);
    const bool contentTaken = m_store.setItemContent(handle, m_contentFolder);
    // A scenario without its preview picture is published without one.
    const std::string preview = m_contentFolder + "/" + m_itemName + "/preview.jpg";
    if (cocos2d::FileUtils::getInstance()->isFileExist(preview))
        m_store.setItemPreview(handle, preview);
    if (!contentTaken) {
        finish(kContentRefused);
        return;
    }
    updateHandle = handle;
    m_submittedCall =
        m_store.submitItemUpdate(handle, kChangeNote, [this](const TSubmitItemResult& submitted, bool failed) {
            m_submittedCall = kNoStoreCall;
            onItemSubmitted(submitted, failed);
        });
}

void CUploadItem::onItemSubmitted(const TSubmitItemResult& result, bool ioFailure)
{
    if (const int failed = failureOf(result.result, ioFailure)) {
        finish(failed);
        return;
    }
    finish(result.agreementNeeded ? kPublishedAgreementNeeded : kPublished);
}

void CUploadItem::finish(int code)
{
    // Whoever hears the end may delete the job: the callback runs from a copy of its own.
    const std::function<void(int)> done = std::move(onFinish);
    onFinish = nullptr;
    if (done)
        done(code);
}

CUpdateItem::CUpdateItem(IStoreClient& store, std::uint32_t appId, const TWorkshopItemInfo& pending,
                         std::string contentFolder, std::string itemName, StoreItemId item)
    : CUploadItem(store, appId, pending, std::move(contentFolder), std::move(itemName)), m_item(item)
{
}

void CUpdateItem::start()
{
    TCreateItemResult existing;
    existing.result = kStoreResultOk;
    existing.publishedFileId = m_item;
    onItemCreated(existing, false);
}
