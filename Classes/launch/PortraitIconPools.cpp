/*
 * Keeps one shared pair of icon lists and fills it from the shipped table or a stage's table. Both
 * ways end in appendRows, which only adds, so whoever wants a replacement clears first.
 */
#include "launch/PortraitIconPools.h"

#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "general/GeneralTableReader.h"
#include "system/SetInfo.h"

#include "platform/CCFileUtils.h"

#include <string>

CPortraitIconPools* CPortraitIconPools::getInstance()
{
    static CPortraitIconPools pools;
    return &pools;
}

void CPortraitIconPools::clear()
{
    m_male.clear();
    m_female.clear();
}

bool CPortraitIconPools::appendFromText(std::string_view text)
{
    CConfigTable table;
    if (parseRowTable(text, table) == TableShape::kBroken)
        return false;
    appendRows(table);
    return true;
}

void CPortraitIconPools::appendRows(const CConfigTable& table)
{
    for (int r = 0; r < table.rowCount(); ++r) {
        // Sex 0 goes to the male pool, 1 and 2 to the female one.
        const CConfigRow row = table.row(r);
        (row.getInt("Sex") >= 1 ? m_female : m_male).push_back(row.getInt("Icon"));
    }
}

void loadPortraitIconPools()
{
    CPortraitIconPools* pools = CPortraitIconPools::getInstance();
    // One filled pool is enough to skip the load.
    if (!pools->pool(false).empty() || !pools->pool(true).empty())
        return;
    const std::string text = readResourceText(CPortraitIconPools::kPath);
    // The condition does the loading itself: appendFromText runs here, unless the text is empty.
    fatalFileError(text.empty() || !pools->appendFromText(text), CPortraitIconPools::kPath,
                   [&] { return tableTextProblem(text); });
}

void loadStagePortraitIconPools(const char* stageName)
{
    CPortraitIconPools* pools = CPortraitIconPools::getInstance();
    const std::string path =
        theSetInfo().storyBasePath + (stageName ? stageName : "") + "/" + CPortraitIconPools::kFileName;
    auto* files = cocos2d::FileUtils::getInstance();
    if (stageName && *stageName && files->isFileExist(path)) {
        CConfigTable table;
        // A stage table that is not a row table leaves the pools as they were.
        if (parseRowTable(files->getStringFromFile(path), table) == TableShape::kObject && table.rowCount() > 0) {
            // Cleared only after the new table has proved usable.
            pools->clear();
            pools->appendRows(table);
        }
        // A stage file that exists but cannot be used does not fall back to the shipped table.
        return;
    }
    // Without this, loadPortraitIconPools would find the previous stage's icons and return early.
    pools->clear();
    loadPortraitIconPools();
}
