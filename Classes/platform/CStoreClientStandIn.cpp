#include "platform/CStoreClientStandIn.h"


#include <sys/stat.h>

#include <utility>

CStoreClientStandIn::CStoreClientStandIn(std::string installRoot) : m_installRoot(std::move(installRoot)) {}

StoreCallId CStoreClientStandIn::queue(std::function<void()> deliver)
{
    const StoreCallId call = m_nextCall++;
    m_pending.emplace(call, std::move(deliver));
    return call;
}

// Only the answers waiting when the pump came are delivered: a call made by an answer waits for the next one.
void CStoreClientStandIn::runCallbacks()
{
    std::vector<StoreCallId> due;
    for (const auto& entry : m_pending)
        due.push_back(entry.first);
    for (StoreCallId call : due) {
        auto found = m_pending.find(call);
        if (found == m_pending.end())
            continue;
        const std::function<void()> deliver = std::move(found->second);
        m_pending.erase(found);
        deliver();
    }
}

StoreCallId CStoreClientStandIn::createItem(std::uint32_t, int fileType, Answer<TCreateItemResult> answer)
{
    calls.push_back("create type " + std::to_string(fileType));
    Created next;
    next.result.result = kStoreResultOk;
    next.result.publishedFileId = m_nextItem++;
    if (!createResults.empty()) {
        next = createResults.front();
        createResults.pop_front();
    }
    return queue([answer, next] { answer(next.result, next.ioFailure); });
}

StoreUpdateHandle CStoreClientStandIn::startItemUpdate(std::uint32_t, StoreItemId item)
{
    calls.push_back("update " + std::to_string(item));
    const StoreUpdateHandle handle = m_nextHandle++;
    m_handles.insert(handle);
    return handle;
}

bool CStoreClientStandIn::setItemTitle(StoreUpdateHandle, const std::string& title)
{
    calls.push_back("title " + title);
    return true;
}

bool CStoreClientStandIn::setItemDescription(StoreUpdateHandle, const std::string& description)
{
    calls.push_back("description " + description);
    return true;
}

bool CStoreClientStandIn::setItemVisibility(StoreUpdateHandle, int visibility)
{
    calls.push_back("visibility " + std::to_string(visibility));
    return true;
}

bool CStoreClientStandIn::setItemContent(StoreUpdateHandle, const std::string& folder)
{
    calls.push_back("content " + folder);
    return !refuseContent;
}

bool CStoreClientStandIn::setItemPreview(StoreUpdateHandle handle, const std::string& path)
{
    previews[handle] = path;
    return true;
}

StoreCallId CStoreClientStandIn::submitItemUpdate(StoreUpdateHandle handle, const std::string& changeNote,
                                                  Answer<TSubmitItemResult> answer)
{
    calls.push_back("submit " + std::to_string(handle) + " " + changeNote);
    Submitted next;
    next.result.result = kStoreResultOk;
    if (!submitResults.empty()) {
        next = submitResults.front();
        submitResults.pop_front();
    }
    return queue([answer, next] { answer(next.result, next.ioFailure); });
}

int CStoreClientStandIn::getItemUpdateProgress(StoreUpdateHandle handle, std::uint64_t& processed,
                                               std::uint64_t& total)
{
    processed = 0;
    total = 0;
    return m_handles.count(handle) ? runningStatus : invalidHandleStatus;
}

std::vector<StoreItemId> CStoreClientStandIn::subscribedItems(std::size_t most)
{
    std::vector<StoreItemId> ids = subscribed;
    if (ids.size() > most)
        ids.resize(most);
    return ids;
}

std::string CStoreClientStandIn::installFolder(StoreItemId item) const
{
    return m_installRoot + "/" + std::to_string(item);
}

std::uint32_t CStoreClientStandIn::itemState(StoreItemId item)
{
    struct stat info {};
    const bool installed = !m_installRoot.empty() && ::stat(installFolder(item).c_str(), &info) == 0 &&
                           S_ISDIR(info.st_mode);
    return installed ? kItemStateInstalled : 0;
}

bool CStoreClientStandIn::itemInstallInfo(StoreItemId item, TItemInstallInfo& info)
{
    if (itemState(item) == 0)
        return false;
    info.folder = installFolder(item);
    return true;
}

StoreCallId CStoreClientStandIn::requestItemDetails(StoreItemId item, int maxAgeSeconds,
                                                    Answer<TStoreItemDetails> answer)
{
    calls.push_back("details " + std::to_string(item) + " age " + std::to_string(maxAgeSeconds));
    TStoreItemDetails details;
    details.result = kStoreResultOk;
    details.publishedFileId = item;
    details.title = "item " + std::to_string(item);
    return queue([answer, details] { answer(details, false); });
}
