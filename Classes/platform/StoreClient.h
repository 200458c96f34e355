#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The calls the game makes of a desktop store client: language, user, achievements and workshop items. No
// vendor library sits behind it in this build; the stand-in (CStoreClientStandIn) answers for it in tests.
// Asynchronous calls answer through their callback from runCallbacks, on the main thread.

using StoreItemId = std::uint64_t;
using StoreUpdateHandle = std::uint64_t;
using StoreCallId = std::uint64_t;

inline constexpr StoreUpdateHandle kInvalidUpdateHandle = ~0ull;
inline constexpr StoreCallId kNoStoreCall = 0;
// Result values of the store's calls that the game reads.
inline constexpr int kStoreResultOk = 1;
inline constexpr int kStoreResultIoFailure = 15;
// The item-state bit of an installed item.
inline constexpr std::uint32_t kItemStateInstalled = 4;

struct TCreateItemResult {
    int result = 0;
    StoreItemId publishedFileId = 0;
    bool agreementNeeded = false;
};

struct TSubmitItemResult {
    int result = 0;
    bool agreementNeeded = false;
};

struct TStoreItemDetails {
    int result = 0;
    StoreItemId publishedFileId = 0;
    std::string title;
    std::string description;
};

struct TItemInstallInfo {
    std::uint64_t sizeOnDisk = 0;
    std::string folder;
    std::uint32_t timeStamp = 0;
};

class IStoreClient {
public:
    template <class Result> using Answer = std::function<void(const Result& result, bool ioFailure)>;

    virtual ~IStoreClient() = default;

    // Starts the client and its controller interface; false when either fails.
    virtual bool init() = 0;
    virtual void shutdown() = 0;
    // Delivers the answers that have arrived.
    virtual void runCallbacks() = 0;
    virtual void placeNotificationsTopLeft() = 0;
    virtual std::uint32_t appId() = 0;
    virtual std::string currentGameLanguage() = 0;
    // False when the client has no user interface.
    virtual bool hasUser() = 0;
    virtual std::uint64_t userId() = 0;

    virtual void setAchievement(const std::string& name) = 0;
    virtual void clearAchievement(const std::string& name) = 0;
    virtual void storeStats() = 0;
    virtual void requestCurrentStats() = 0;

    virtual StoreCallId createItem(std::uint32_t appId, int fileType, Answer<TCreateItemResult> answer) = 0;
    virtual StoreUpdateHandle startItemUpdate(std::uint32_t appId, StoreItemId item) = 0;
    virtual bool setItemTitle(StoreUpdateHandle handle, const std::string& title) = 0;
    virtual bool setItemDescription(StoreUpdateHandle handle, const std::string& description) = 0;
    virtual bool setItemVisibility(StoreUpdateHandle handle, int visibility) = 0;
    virtual bool setItemContent(StoreUpdateHandle handle, const std::string& folder) = 0;
    virtual bool setItemPreview(StoreUpdateHandle handle, const std::string& path) = 0;
    virtual StoreCallId submitItemUpdate(StoreUpdateHandle handle, const std::string& changeNote,
                                         Answer<TSubmitItemResult> answer) = 0;
    // The update's status value and byte counts.
    virtual int getItemUpdateProgress(StoreUpdateHandle handle, std::uint64_t& processed, std::uint64_t& total) = 0;
    virtual std::vector<StoreItemId> subscribedItems(std::size_t most) = 0;
    virtual std::uint32_t itemState(StoreItemId item) = 0;
    virtual bool itemInstallInfo(StoreItemId item, TItemInstallInfo& info) = 0;
    virtual StoreCallId requestItemDetails(StoreItemId item, int maxAgeSeconds, Answer<TStoreItemDetails> answer) = 0;
    // Forgets a call: its answer will not be delivered.
    virtual void cancelCall(StoreCallId call) = 0;
};
