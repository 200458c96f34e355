#pragma once

#include "platform/StoreClient.h"

#include <deque>
#include <map>
#include <set>

// A store client of our own for tests: it answers each asynchronous call one pump later with the next
// scripted result (a success when none is scripted), and models installed items as the folders
// "<installRoot>/<id>" of a local tree. It records what the game asked of it.
class CStoreClientStandIn final : public IStoreClient {
public:
    explicit CStoreClientStandIn(std::string installRoot = {});

    bool init() override { return startsUp; }
    void shutdown() override { ++shutdowns; }
    void runCallbacks() override;
    void placeNotificationsTopLeft() override { notificationsTopLeft = true; }
    std::uint32_t appId() override { return applicationId; }
    std::string currentGameLanguage() override { return language; }
    bool hasUser() override { return userPresent; }
    std::uint64_t userId() override { return user; }
    void setAchievement(const std::string& name) override { calls.push_back("set " + name); }
    void clearAchievement(const std::string& name) override { calls.push_back("clear " + name); }
    void storeStats() override { calls.push_back("store"); }
    void requestCurrentStats() override { calls.push_back("request"); }

    StoreCallId createItem(std::uint32_t appId, int fileType, Answer<TCreateItemResult> answer) override;
    StoreUpdateHandle startItemUpdate(std::uint32_t appId, StoreItemId item) override;
    bool setItemTitle(StoreUpdateHandle handle, const std::string& title) override;
    bool setItemDescription(StoreUpdateHandle handle, const std::string& description) override;
    bool setItemVisibility(StoreUpdateHandle handle, int visibility) override;
    bool setItemContent(StoreUpdateHandle handle, const std::string& folder) override;
    bool setItemPreview(StoreUpdateHandle handle, const std::string& path) override;
    StoreCallId submitItemUpdate(StoreUpdateHandle handle, const std::string& changeNote,
                                 Answer<TSubmitItemResult> answer) override;
    int getItemUpdateProgress(StoreUpdateHandle handle, std::uint64_t& processed, std::uint64_t& total) override;
    std::vector<StoreItemId> subscribedItems(std::size_t most) override;
    std::uint32_t itemState(StoreItemId item) override;
    bool itemInstallInfo(StoreItemId item, TItemInstallInfo& info) override;
    StoreCallId requestItemDetails(StoreItemId item, int maxAgeSeconds, Answer<TStoreItemDetails> answer) override;
    void cancelCall(StoreCallId call) override { m_pending.erase(call); }

    // The install folder of an item: "<installRoot>/<id>".
    std::string installFolder(StoreItemId item) const;
    std::size_t pendingCalls() const { return m_pending.size(); }

    // ---- the script
    bool startsUp = true;
    std::uint32_t applicationId = 0x7000123u;
    std::string language = "english";
    bool userPresent = true;
    std::uint64_t user = 76561198000000001ull;
    std::vector<StoreItemId> subscribed;
    bool refuseContent = false;
    struct Created {
        TCreateItemResult result;
        bool ioFailure = false;
    };
    struct Submitted {
        TSubmitItemResult result;
        bool ioFailure = false;
    };
    std::deque<Created> createResults;
    std::deque<Submitted> submitResults;
    // The status value the progress call answers for a handle it never gave, and for one it gave.
    int invalidHandleStatus = 0;
    int runningStatus = 3;

    // ---- the record
    int shutdowns = 0;
    bool notificationsTopLeft = false;
    std::vector<std::string> calls;
    std::map<StoreUpdateHandle, std::string> previews;

private:
    StoreCallId queue(std::function<void()> deliver);

    std::string m_installRoot;
    StoreCallId m_nextCall = 1;
    StoreItemId m_nextItem = 0x100000000ull;
    StoreUpdateHandle m_nextHandle = 1;
    std::set<StoreUpdateHandle> m_handles;
    std::map<StoreCallId, std::function<void()>> m_pending;
};
