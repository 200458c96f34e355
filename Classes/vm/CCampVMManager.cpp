#include "vm/CCampVMManager.h"

CCampVMManager* CCampVMManager::getInstance()
{
    static CCampVMManager instance;
    return &instance;
}
