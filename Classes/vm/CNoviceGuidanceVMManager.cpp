#include "vm/CNoviceGuidanceVMManager.h"

namespace {

// The guide script keeps its texts in its own data; it needs no heap, and its calls go one frame deep.
constexpr std::int32_t kGuideHeap = 0;
constexpr std::int32_t kGuideStack = 4096;

} // namespace

CNoviceGuidanceVMManager* CNoviceGuidanceVMManager::getInstance()
{
    static CNoviceGuidanceVMManager instance;
    return &instance;
}

void CNoviceGuidanceVMManager::start()
{
    loadScriptFile(kGuideScript, kGuideHeap, kGuideStack);
}

void CNoviceGuidanceVMManager::runScript(Command command, std::int32_t value)
{
    if (CKiwaVM* vm = machine())
        vm->Run(command, {value});
}
