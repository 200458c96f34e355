// Feeds arbitrary text to the auto-battle field's save reader and sets a field up from what it read, as the
// fight work does after a load: every record it keeps stands on the grid, on one side, with a known type, and
// no two sprites share a cell.
#include "autobattle/ABQuads.h"
#include "autobattle/CAnimatedAutoBattleFiled.h"
#include "autobattle/CSprite.h"
#include "autobattle/CSpriteManager.h"
#include "common/XMLDocment.h"
#include "general/CArmyUnit.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace kiwa::mebattle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = "<autofightworkplayer>" + std::string(reinterpret_cast<const char*>(data), size) +
                             "</autofightworkplayer>";
    CXMLDocment doc(text.c_str());
    if (!doc.loaded())
        return 0;
    const CXMLNode element = doc.firstElement("autofightworkplayer");
    CAnimatedAutoBattleFiled field;
    std::vector<TABSpriteRecord> records;
    if (field.ReadXml(element, records) != static_cast<int>(records.size()))
        std::abort();
    for (const TABSpriteRecord& r : records) {
        const bool unplaced = r.column == -1 && r.row == -1;
        if ((!unplaced && !isGridCell(r.column, r.row)) || r.camp < 0 || r.camp > 1 || r.type < 0 || r.type > 2 ||
            (r.weapon != 3 && r.weapon != 4 && r.weapon != 7))
            std::abort();
    }
    std::vector<TAutoBattleUnit> units;
    field.load(element, units);
    std::deque<CArmyUnit> armies;
    for (TAutoBattleUnit& u : units) {
        u.unit = &armies.emplace_back();
        u.unit->soldiers = 100;
    }
    field.setUpUnits(units, 1, -1, 0);
    std::set<std::pair<int, int>> cells;
    for (const CSprite* s : field.sprites().live())
        if (!isGridCell(s->column(), s->row()) || !cells.insert({s->column(), s->row()}).second)
            std::abort();
    return 0;
}
