/*
 * Looks up a screen's nodes by tag and reports a missing one through fail, which as also uses for
 * a wrong widget type.
 */
#include "gui/framework/RequiredNodes.h"

#include "common/DebugLog.h"

#include "2d/CCNode.h"

cocos2d::Node* RequiredNodes::child(cocos2d::Node* parent, int tag, const std::string& path) const
{
    // A null parent counts as a missing node.
    cocos2d::Node* found = parent != nullptr ? parent->getChildByTag(tag) : nullptr;
    if (found == nullptr)
        fail("no node " + path);
    return found;
}

void RequiredNodes::fail(const std::string& why) const
{
    fatalFileError(true, m_file, why);
}
