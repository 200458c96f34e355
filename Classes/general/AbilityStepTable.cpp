/*
 * Keeps one experience step per base ability value, filled from the config table on first use and
 * read by index.
 */
#include "general/AbilityStepTable.h"

#include "common/ConfigTable.h"

#include <algorithm>

CAbilityStepTable& CAbilityStepTable::instance()
{
    static CAbilityStepTable table = [] {
        CAbilityStepTable t;
        t.fill(CConfigTable::load(kPath));
        return t;
    }();
    return table;
}

int CAbilityStepTable::stepAt(int base) const
{
    return base >= 0 && base < kSize ? m_steps[static_cast<size_t>(base)] : 0;
}

void CAbilityStepTable::fill(const CConfigTable& table)
{
    std::vector<int> steps(kSize, 0);
    int rows = std::min(table.rowCount(), kSize);
    // Filled aside, starting from zeros, so a shorter table leaves no old values behind.
    for (int i = 0; i < rows; ++i)
        steps[static_cast<size_t>(i)] = table.row(i).getInt("Ability");
    m_steps = std::move(steps);
}

void CAbilityStepTable::setSteps(const std::vector<int>& steps)
{
    m_steps.assign(kSize, 0);
    // Copies no more than the table holds; a short list leaves zeros after it.
    std::copy_n(steps.begin(), std::min(steps.size(), m_steps.size()), m_steps.begin());
}
