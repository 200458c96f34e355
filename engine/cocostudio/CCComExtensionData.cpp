/*
 * A component that attaches a custom property and an action tag to a node.
 */
#include "cocostudio/CCComExtensionData.h"

#include <new>

namespace cocostudio {

const std::string ComExtensionData::COMPONENT_NAME = "ComExtensionData";

ComExtensionData* ComExtensionData::create()
{
    auto* data = new (std::nothrow) ComExtensionData();
    if (data != nullptr && data->init()) {
        data->autorelease();
        return data;
    }
    delete data;
    return nullptr;
}

bool ComExtensionData::init()
{
    // getComponent looks components up by this name, so it must equal COMPONENT_NAME.
    _name = COMPONENT_NAME;
    return true;
}

} // namespace cocostudio
