/*
 * Keeps one number per general in a shared static table and turns it into text for the list
 * columns. A screen stores the numbers with setGeneralListValue, and generalListCellText reads
 * them back; the column alone decides whether the number is a city id (146), a count (150), a mark
 * (127, 156) or shown as it is (151). Values left from an earlier list stay until they are
 * overwritten or clearGeneralListValues is called.
 */
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/GeneralCellTextList.h"
#include "gui/elements/GeneralCellTextParts.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

namespace {

// One value per general id 0..9,999; other ids have none.
std::array<int, 10000>& listValues()
{
    static std::array<int, 10000> values{};
    return values;
}

bool hasSlot(const CGeneral* general)
{
    // Guards both the reads and the writes: for a null general or an id outside the table a write
    // is dropped and a read gives 0.
    return general != nullptr && general->getId() >= 0 && general->getId() < int(listValues().size());
}

constexpr int kDistanceFormat = 1609;
constexpr int kAllText = 6348;
constexpr int kAllValue = 10000;
constexpr int kCountTexts[] = {8983, 6349, 8974, 8975, 8976, 8977, 8978, 8979, 8980, 8981, 8982};

// Road steps from his city to the city the list names, halved; "---" when he has no city or no road leads
// there (the table's no-road mark would show as a distance).
const char* distanceText(const CGeneral& g, int cityId, CellText& out)
{
    if (g.getCity() == nullptr)
        return kCellNotApplicable;
    int steps = CCityManager::getInstance()->getDistanceById(g.getCity()->getId(), cityId);
    if (steps >= CCityManager::kNoRoute)
        return kCellNotApplicable;
    const char* format = CLanguageManager::getInstance()->getText(kDistanceFormat);
    // Whole-number division, so 5 steps show as 2 and a single step as 0.
    return formatText(out.buffer(), std::size_t(out.size()), format, steps / 2);
}

const char* countText(int value, CellText& out)
{
    // Has to come before the clamp, which would turn 10000 into the entry for 10.
    if (value == kAllValue)
        return out.language(kAllText);
    // The table has eleven texts for 0..10; -3 takes the first and 25 the last.
    return out.language(kCountTexts[std::clamp(value, 0, 10)]);
}

} // namespace

void setGeneralListValue(const CGeneral* general, int value)
{
    if (hasSlot(general))
        listValues()[std::size_t(general->getId())] = value;
}

int getGeneralListValue(const CGeneral* general)
{
    return hasSlot(general) ? listValues()[std::size_t(general->getId())] : 0;
}

void clearGeneralListValues()
{
    listValues().fill(0);
}

const char* generalListCellText(const CGeneral& g, int column, CellText& out)
{
    int value = getGeneralListValue(&g);
    switch (column) {
    case 127:
        if (value == 1)
            return out.language(2318);
        return value == 2 ? out.language(8307) : out.text("--");
    case 146:
        return distanceText(g, value, out);
    case 150:
        return countText(value, out);
    case 151:
        return out.number(value);
    case 156:
        return out.language(value < 1 ? 5704 : 1586);
    default:
        return nullptr;
    }
}
