// Feeds arbitrary text to the army type readers: as the type table, as the restraint table and as a stage's
// override block. They must refuse or load, never crash, and every lookup must stay inside the table.
#include "common/XMLDocment.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    CArmyTypeManager armies;
    armies.loadFromText(text);
    armies.loadArmyRestraintFromText(text);
    if (armies.count() == 0)
        armies.loadFromText(R"({"armytype": [{"Type": 1}, {"Type": 2}]})");
    CXMLDocment stage(text.c_str());
    armies.applyStageRecords(stage.firstElement("armytypeinfo"));
    char buffer[128];
    for (int i = -1; i <= armies.count(); ++i) {
        if (CArmyType* type = armies.getArmyType(i)) {
            type->getClassIconPath(buffer, sizeof buffer);
            type->formatRequiredTechs(buffer, sizeof buffer);
        }
    }
    armies.restoreFileValues();
    return 0;
}
