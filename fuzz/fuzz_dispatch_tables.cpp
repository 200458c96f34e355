// Feeds arbitrary text to the dispatch tables as each of their three files, then asks every page text of
// every task read. They must load or stop the chain, never crash, and stay within their bounds.
#include "general/CGameItemManager.h"
#include "general/DispatchTables.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A table text that is not JSON ends the program by design; only parsed texts go to the chain.
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError())
        return 0;
    CGameItemManager* items = CGameItemManager::getInstance();
    TDispatchTables& tables = items->getDispatchTables();
    tables.load([&text](const char*) { return text; });
    if (tables.dispatchTasks.size() > TDispatchTables::kMaxRows)
        std::abort();
    char condition[CGameItemManager::kConditionTextSize];
    char buffer[CGameItemManager::kDispatchTextSize];
    for (const auto& [id, task] : tables.dispatchTasks) {
        if (task.requirements.size() > TDispatchTables::kMaxListElements)
            std::abort();
        items->isDispatchTaskOpen(id);
        condition[0] = '\0';
        items->formatOpenConditionText(id, condition, sizeof condition);
        for (const TDispatchTriple& e : task.requirements) {
            items->formatRequirementText(e, buffer, sizeof buffer);
            items->formatRequirementProgress(e, buffer, sizeof buffer);
        }
        for (const TDispatchTriple& e : task.extraPoints)
            items->formatExtraPointText(e, buffer, sizeof buffer);
        for (const TDispatchTriple& e : task.outputShow) {
            formatOutputKindText(e, buffer, sizeof buffer);
            items->formatOutputAmountText(e, buffer, sizeof buffer);
        }
    }
    tables.clear();
    return 0;
}
