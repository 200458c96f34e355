#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "common/LanguageManager.h"
#include "gui/elements/ElementCellText.h"

// Helpers of the cell text tables: one element, one column, the text it shows.
namespace celltexts {

inline std::string cell(void* element, int column)
{
    char buffer[256];
    const char* text = getElementCellText(element, column, buffer, sizeof buffer, nullptr);
    return text != nullptr ? text : "(null)";
}

inline std::string lang(int id)
{
    return CLanguageManager::getInstance()->getText(std::uint32_t(id));
}

struct Case {
    int column;
    std::string text;
};

inline void expectCases(void* element, std::initializer_list<Case> cases, const char* what)
{
    for (const Case& c : cases)
        EXPECT_EQ(cell(element, c.column), c.text) << what << ", column " << c.column;
}

} // namespace celltexts
