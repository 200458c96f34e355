#include "vm/CNoviceGuidanceVMManager.h"

CNoviceGuidanceVMManager* CNoviceGuidanceVMManager::getInstance()
{
    static CNoviceGuidanceVMManager instance;
    return &instance;
}
