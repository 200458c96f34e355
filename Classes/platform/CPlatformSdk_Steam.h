#pragma once

#include "platform/CPlatformSdk.h"
#include "platform/CUploadItem.h"
#include "platform/CWorkshopItem.h"

#include <array>
#include <memory>

// The platform over a desktop store client: language, user, achievements and workshop items come from the
// client. One upload and one update may run at the same time.
class CPlatformSdk_Steam : public CPlatformSdk {
public:
    static constexpr int kMostItems = 100;

    explicit CPlatformSdk_Steam(IStoreClient& store);
    ~CPlatformSdk_Steam() override;

    int initPlatform() override;
    void shutdownPlatform() override;
    int getLanguageId() const override;
    void runCallbacks() override;
    const char* getLogoImage() const override { return nullptr; }
    const char* getSecondLogoImage() const override { return nullptr; }
    void unlockAchievement(const std::string& name) override;
    void clearAchievement(const std::string& name) override;
    std::uint64_t getUserId() const override;
    void refreshSubscribedItems() override;
    int listSubscribedItems(std::vector<TWorkshopItemInfo>& items) override;
    int uploadWorkshopItem(const std::string& contentFolder, const std::string& itemName) override;
    int updateWorkshopItem(const std::string& contentFolder, const std::string& itemName,
                           std::uint64_t publishedFileId) override;
    int getUploadProgress(std::uint64_t& processed, std::uint64_t& total) override;
    std::string getWorkshopFolder() override;

    // The index of the first record whose details have not come, or itemCount when all have.
    int firstPendingItem() const;

    IStoreClient& store() const { return m_store; }
    std::array<std::unique_ptr<CWorkshopItem>, kMostItems> items;
    int itemCount = 0;

private:
    bool installFolderOf(StoreItemId item, std::string& folder);
    void addSubscribedItem(StoreItemId item);
    void clearItems();
    void onJobFinished(std::unique_ptr<CUploadItem>& job, int code);

    IStoreClient& m_store;
    std::uint32_t m_appId = 0;
    std::unique_ptr<CUploadItem> m_uploadJob;
    std::unique_ptr<CUploadItem> m_updateJob;
    std::string m_workshopFolder;
};
