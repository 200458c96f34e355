#pragma once

#include <string>

#include "2d/CCComponent.h"

namespace cocostudio {

// The extra data a screen file gives each of its nodes: a free-form custom property (the game keeps its
// style codes there) and the action tag by which the file's animation finds the node.
class ComExtensionData : public cocos2d::Component {
public:
    static const std::string COMPONENT_NAME;

    static ComExtensionData* create();
    bool init() override;

    virtual void setCustomProperty(const std::string& customProperty) { _customProperty = customProperty; }
    virtual std::string getCustomProperty() const { return _customProperty; }
    virtual void setActionTag(int actionTag) { _actionTag = actionTag; }
    virtual int getActionTag() const { return _actionTag; }

protected:
    ComExtensionData() = default;

    std::string _customProperty;
    int _actionTag = 0;
};

} // namespace cocostudio
