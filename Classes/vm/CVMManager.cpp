/*
 * Reads a script image from a file, builds a machine on the copied bytes and connects it to the
 * system-call table. A load first drops the previous pair, so a failed one leaves the manager
 * empty.
 */
#include "vm/CVMManager.h"

#include "vm/CByteCode1ASM.h"
#include "vm/SystemCalls.h"

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

namespace {

std::int32_t systemCallTable(CKiwaVM& vm, const std::int32_t* cells, int cellCount)
{
    return callSystemFunction(vm, cells, cellCount);
}

} // namespace

void CVMManager::loadScriptFile(const char* fileName, std::int32_t heapSize, std::int32_t stackSize)
{
    clear();
    if (!fileName)
        return;
    const cocos2d::Data data = cocos2d::FileUtils::getInstance()->getDataFromFile(fileName);
    if (data.isNull() || data.getSize() <= 0)
        return;
    m_image.assign(data.getBytes(), data.getBytes() + data.getSize());
    m_machine = CreateByteCodeVM(m_image.data(), m_image.size(), heapSize, stackSize);
    if (!m_machine) {
        cocos2d::log("script: \"%s\" is no image the machine can run", fileName);
        m_image.clear();
        m_image.shrink_to_fit();
        return;
    }
    m_machine->systemCall = &systemCallTable;
}

void CVMManager::clear()
{
    // The machine goes first, because it executes its code from the bytes freed next.
    m_machine.reset();
    m_image.clear();
    m_image.shrink_to_fit();
}
