#pragma once

#include "platform/StoreClient.h"

#include <functional>
#include <string>

struct TWorkshopItemInfo;

// One workshop upload: the store creates the item, the job fills it (title, description, public, content,
// preview) and submits it, then reports one code through onFinish: 1 published, 2 published but the legal
// agreement is still to accept, 778888 the agreement blocks the item, 8 the content folder was refused, or
// the store's failure value.
class CUploadItem {
public:
    static constexpr int kPublished = 1;
    static constexpr int kPublishedAgreementNeeded = 2;
    static constexpr int kContentRefused = 8;
    static constexpr int kAgreementNeeded = 778888;

    // pending gives the title and description as they stand when the item is filled.
    CUploadItem(IStoreClient& store, std::uint32_t appId, const TWorkshopItemInfo& pending, std::string contentFolder,
                std::string itemName);
    CUploadItem(const CUploadItem&) = delete;
    CUploadItem& operator=(const CUploadItem&) = delete;
    virtual ~CUploadItem();

    virtual void start();
    // A call that failed on the way (ioFailure) ends the job with the store's I/O failure value; nothing
    // else of its result is read.
    virtual void onItemCreated(const TCreateItemResult& result, bool ioFailure);
    virtual void onItemSubmitted(const TSubmitItemResult& result, bool ioFailure);
    virtual void finish(int code);

    std::function<void(int code)> onFinish;
    StoreUpdateHandle updateHandle = kInvalidUpdateHandle;
    StoreItemId publishedFileId = 0;

protected:
    IStoreClient& m_store;
    std::uint32_t m_appId;

private:
    void cancelCalls();

    const TWorkshopItemInfo& m_pending;
    std::string m_contentFolder;
    std::string m_itemName;
    StoreCallId m_createdCall = kNoStoreCall;
    StoreCallId m_submittedCall = kNoStoreCall;
};

// A new version of an item that exists: the creation step is skipped.
class CUpdateItem : public CUploadItem {
public:
    CUpdateItem(IStoreClient& store, std::uint32_t appId, const TWorkshopItemInfo& pending, std::string contentFolder,
                std::string itemName, StoreItemId item);
    void start() override;

private:
    StoreItemId m_item;
};
