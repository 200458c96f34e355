/*
 * Loads the guide script and runs it with a command and one value; without a loaded machine, a run
 * does nothing.
 */
#include "vm/CNoviceGuidanceVMManager.h"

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
