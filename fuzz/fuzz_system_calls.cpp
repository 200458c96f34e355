// Feeds arbitrary system calls to the AI interface's table, and arbitrary formats to the program-side printf,
// over a small memory block and handle table on a small world. The input first fills the start of the block
// (its first byte says how much), then names calls: a number and up to eight cells, each cell a raw value, an address
// inside the block, a handle the program was given, or a float. Nothing may crash or touch memory outside the block.
#include "vm/SystemCalls.h"
#include "vm/VmFormat.h"
#include "vm/VmMachine.h"

#include "ai/AiGuideServices.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kBlock = 4096;
constexpr std::uint32_t kHeap = 2048;
constexpr std::size_t kPrefill = 1024;
constexpr int kMaxCalls = 64;
constexpr int kMaxCells = 8;

// Three cities in a ring, two camps, six generals, made once.
void makeWorld()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= 3; ++id) {
        auto c = std::make_unique<CCity>();
        c->id = id;
        c->PosX = 4 * id;
        c->PosY = 3;
        c->Area = id - 1;
        cities->addCity(std::move(c));
    }
    for (int id = 1; id <= 3; ++id)
        cities->findCity(id)->neighbours = {cities->findCity(id % 3 + 1), cities->findCity((id + 1) % 3 + 1)};
    cities->rebuildAreaLists();
    CCampManager* camps = CCampManager::getInstance();
    for (int index = 0; index < 2; ++index) {
        CCamp* camp = camps->createCamp(index);
        camp->active = 1;
        CCity* seat = cities->findCity(1 + index);
        seat->setCamp(camp);
        seat->markOccupied();
        camp->getCities().push_back(seat);
        camp->setCapital(seat);
    }
    for (const auto& camp : camps->getCamps())
        camps->registerCamp(camp.get());
    CGeneralManager* generals = CGeneralManager::getInstance();
    for (int id = 1; id <= 6; ++id) {
        CGeneral* g = generals->getPooledGeneral(id);
        generals->getSlots()[id] = g;
        cities->findCity(1 + id % 3)->addOfficer(g);
    }
    camps->findCampById(0)->setLeader(generals->getGeneral(1));
    camps->findCampById(1)->setLeader(generals->getGeneral(2));
}

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    bool more() const { return at < size; }
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    std::int32_t cell()
    {
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v = v << 8 | byte();
        return static_cast<std::int32_t>(v);
    }
};

// The handles of every object of the world, as records and lists would give them to a program.
std::vector<std::int32_t> giveHandles(TVmMachine& vm)
{
    std::vector<std::int32_t> out;
    CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= 3; ++id) {
        CCity* city = cities->findCity(id);
        out.push_back(vm.handles.handleOf(HandleKind::City, city));
        out.push_back(vm.handles.handleOf(HandleKind::ArmyUnit, &city->getArmySlot(id)));
    }
    for (int index = 0; index < 2; ++index)
        out.push_back(vm.handles.handleOf(HandleKind::Camp, CCampManager::getInstance()->findCampById(index)));
    for (int id = 1; id <= 6; ++id) {
        CGeneral* g = CGeneralManager::getInstance()->getGeneral(id);
        out.push_back(vm.handles.handleOf(HandleKind::General, g));
        out.push_back(vm.handles.handleOf(HandleKind::Work, g->getWork()));
    }
    return out;
}

std::int32_t readCell(Reader& in, const std::vector<std::int32_t>& handles)
{
    const std::uint8_t tag = in.byte();
    switch (tag & 3) {
    case 0:
        return in.cell();
    case 1:
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(in.cell()) % kBlock);
    case 2:
        return handles[in.byte() % handles.size()];
    default: {
        const float f = static_cast<float>(static_cast<std::int8_t>(in.byte())) / 4.0f;
        std::int32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        return bits;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 14)
        return 0;
    makeWorld();
    registerSystemCalls();
    TVmMachine vm(kBlock, kHeap);
    Reader in{data, size};
    // The first byte gives how much of the block the input fills (in 8-byte steps); the calls follow.
    std::size_t prefill = static_cast<std::size_t>(in.byte()) * 8;
    prefill = std::min({prefill, kPrefill, size - in.at});
    std::memcpy(vm.memory.data(), data + in.at, prefill);
    in.at += prefill;
    const std::vector<std::int32_t> handles = giveHandles(vm);
    for (int calls = 0; calls < kMaxCalls && in.more(); ++calls) {
        const std::uint8_t selector = in.byte();
        const int number = selector < 240 ? kFirstSystemCall + selector % (kLastSystemCall - kFirstSystemCall + 1)
                                          : static_cast<std::int16_t>(in.cell() & 0xffff);
        std::vector<std::int32_t> area{number};
        const int cells = in.byte() % (kMaxCells + 1);
        for (int k = 0; k < cells; ++k)
            area.push_back(readCell(in, handles));
        if (number == 10 || (selector & 7) == 7) {
            // The formatter straight, into buffers of every size up to the block's.
            std::vector<char> buffer(1 + in.byte() * 8);
            vmFormat(vm, buffer.data(), buffer.size(), TSysCallArgs{area.data() + 1, cells});
        }
        callSystemFunction(vm, area.data(), static_cast<int>(area.size()));
    }
    resetGuideTalkBoxRecord();
    return 0;
}
