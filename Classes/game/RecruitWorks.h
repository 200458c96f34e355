#pragma once

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CWork.h"
#include "general/CGeneral.h"

#include <string>
#include <vector>

// The works that go after a general to win him (employ) or to fetch him from captivity (seek).
constexpr int kEmployWorkType = 14;
constexpr int kSeekWorkType = 19;
// The report of the officers sent after generals; its argument is recruiterNames.
constexpr int kRecruitersSentText = 8858;

inline bool isRecruitWork(const CWork* work)
{
    return work->getType() == kEmployWorkType || work->getType() == kSeekWorkType;
}

// One name, two joined by ",", or the first two and the count of all.
inline std::string recruiterNames(const std::vector<CGeneral*>& recruiters)
{
    constexpr int kMoreText = 8472;
    auto name = [](const CGeneral* g) {
        char buffer[256] = "";
        return std::string(g->getFullName(buffer, sizeof buffer));
    };
    std::string names = name(recruiters[0]);
    if (recruiters.size() > 1) {
        // Two appends, not "," + name: g++ 12 reports a false overlap inside the library's string building.
        names += ',';
        names += name(recruiters[1]);
    }
    if (recruiters.size() > 2) {
        char more[256] = "";
        names += formatText(more, sizeof more, CLanguageManager::getInstance()->getText(kMoreText),
                            static_cast<int>(recruiters.size()));
    }
    return names;
}
