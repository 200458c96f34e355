// Feeds arbitrary text to the general readers: the save's general elements, a stage's general and npc
// records and the people database's records. Each must read what it can and never write past a field.
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void readAll(const CXMLNode& first, std::vector<CGeneral*>& touched)
{
    for (CXMLNode e = first; !e.isNull(); e = e.nextSibling()) {
        std::string name = e.name();
        if (name == "general" && e.attribute("a0")) {
            if (CGeneral* g = findStageGeneral(e)) {
                touched.push_back(g);
                g->readStageRecord(e);
                g->readStageStaticRecord(e);
            }
        } else if (name == "npc") {
            if (CGeneral* g = findStageGeneral(e)) {
                touched.push_back(g);
                g->readSystemUnitRecord(e);
            }
        } else if (name == "people") {
            CGeneral* g = CGeneralManager::getInstance()->getPooledGeneral(3500);
            touched.push_back(g);
            g->readPeopleRecord(e);
        } else if (name == "general") {
            int id = e.attributeInt("id", 0);
            if (id < 1 || id > 9999)
                continue;
            CGeneral* g = CGeneralManager::getInstance()->getPooledGeneral(id);
            touched.push_back(g);
            g->load(e);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    CXMLDocment doc(text.c_str());
    std::vector<CGeneral*> touched;
    readAll(doc.firstElement(nullptr), touched);
    for (CGeneral* g : touched) {
        CTextBuffer out;
        g->save(out);
        g->reset();
    }
    return 0;
}
