// Feeds arbitrary text to the hall file readers (a new campaign and a restored one) and writes the hall back,
// then to the face list readers; the face editor's list is written back and read again, and must come back
// the same. Every input must read what it can and leave the world as it found it.
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CSpecialSkillManager.h"
#include "editor/FaceListEdit.h"
#include "general/FaceComponents.h"
#include "support/ScratchFolder.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string scratchFile()
{
    static const std::string path = [] {
        static const fuzzsupport::ScratchFolder scratch("fuzz_hallfile_");
        const std::filesystem::path& dir = scratch.path();
        return (dir / "longfenggeinfo.xml").string();
    }();
    return path;
}

void restoreWorld(const std::set<int>& itemsBefore)
{
    CGeneralManager* manager = CGeneralManager::getInstance();
    manager->getLfgGenerals().fill(nullptr);
    for (int id = 1; id < CGeneralManager::kPoolSize; ++id) {
        CGeneral* g = manager->getPooledGeneral(id);
        if (manager->getSlots()[static_cast<std::size_t>(id)]) {
            for (CGameItem*& held : g->item)
                held = nullptr;
            manager->getSlots()[static_cast<std::size_t>(id)] = nullptr;
            g->reset();
        }
    }
    std::vector<CGameItem*> added;
    for (const auto& [id, item] : CGameItemManager::getInstance()->getItems())
        if (!itemsBefore.count(id))
            added.push_back(item.get());
    for (CGameItem* item : added)
        CGameItemManager::getInstance()->deleteItem(item);
    CSpecialSkillManager::getInstance()->getUsedSuccessors().clear();
}

// A small component table: two of each mandatory type and three marks per sex, behind the empty choice.
const face_edit::Layers& fuzzLayers()
{
    static const std::vector<TFaceComponent> table = [] {
        std::vector<TFaceComponent> t = {{0, "", -1, 0}};
        for (int sex : {0, 1})
            for (int type : {14, 7, 5, 4, 6, 1, 1, 1, 3, 10})
                t.push_back({static_cast<int32_t>(t.size()), "p.png", type, sex});
        return t;
    }();
    static const face_edit::Layers layers = makeFaceLayers(table);
    return layers;
}

void editorFaceRoundTrip(const std::string& text)
{
    std::vector<TFaceRecord> faces;
    if (!face_edit::readFaces(text.c_str(), fuzzLayers(), faces))
        return;
    const std::string written = face_edit::writeFaces(faces);
    std::vector<TFaceRecord> again;
    if (!face_edit::readFaces(written.c_str(), fuzzLayers(), again) || again.size() != faces.size())
        std::abort();
    for (std::size_t k = 0; k < faces.size(); ++k)
        if (again[k].id != faces[k].id || again[k].sex != faces[k].sex ||
            std::memcmp(again[k].choice, faces[k].choice, sizeof faces[k].choice) != 0)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool restored = (data[0] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::set<int> itemsBefore;
    for (const auto& entry : CGameItemManager::getInstance()->getItems())
        itemsBefore.insert(entry.first);
    {
        std::ofstream(scratchFile(), std::ios::binary | std::ios::trunc) << text;
    }
    CGeneralManager* manager = CGeneralManager::getInstance();
    manager->readHallFile(scratchFile(), restored);
    manager->writeHallFile(scratchFile());
    restoreWorld(itemsBefore);

    std::vector<TFaceRecord> faces;
    readFaceList(text.c_str(), faces);
    editorFaceRoundTrip(text);
    return 0;
}
