// Feeds arbitrary text to both battlefield table readers, then walks every lookup the fights make: they must
// refuse or load, never crash, and every answer must stay inside the tables.
#include "battlefield/CBattleFieldInfoManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    CBattleFieldInfoManager manager;
    manager.loadFieldsFromText(text);
    manager.loadMapsFromText(text);
    long sum = 0;
    for (int x = -1; x <= 8; ++x)
        for (int y = -1; y <= 8; ++y)
            if (const TBattleFieldInfo* field = manager.findAt(x, y))
                sum += static_cast<long>(field->bfMap) + field->cityId;
    for (int i = -1; i <= manager.mapCount(); ++i)
        if (const TBattleFieldMapInfo* map = manager.getMapInfo(i))
            sum += static_cast<long>(map->fileName.size() + map->soloMaps.size());
    manager.estimateDaysForRoute(nullptr, {{0, 0}, {1, 1}, {70000, 3}}, nullptr);
    return sum == 42 ? 0 : 0;
}
