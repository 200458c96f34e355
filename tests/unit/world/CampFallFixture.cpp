/*
 * Clears the shared world notices around each test and searches what was logged. The notices are
 * cleared after the base set-up, so messages raised by it are not found, and before the base
 * tear-down.
 */
#include "CampFallFixture.h"

#include "common/LanguageManager.h"
#include "common/ReportLog.h"
#include "world/WorldNotices.h"

#include <algorithm>

void CampFallFixture::SetUp()
{
    WorldFixture::SetUp();
    CWorldNotices::getInstance()->clear();
}

void CampFallFixture::TearDown()
{
    CWorldNotices::getInstance()->clear();
    WorldFixture::TearDown();
}

bool CampFallFixture::hasWorldMessage(int textId)
{
    const auto& messages = CWorldNotices::getInstance()->worldMessages;
    return std::any_of(messages.begin(), messages.end(), [&](const auto& m) { return m.textId == textId; });
}

bool CampFallFixture::hasReport(int kind, const std::string& wanted)
{
    // Kind and text must match on the same line, and the text as a whole, not as a part.
    const auto& lines = CReportLog::getInstance()->lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const auto& line) { return line.kind == kind && line.text == wanted; });
}

std::string CampFallFixture::text(int id)
{
    return CLanguageManager::getInstance()->getText(id);
}
