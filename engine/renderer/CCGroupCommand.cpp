/*
 * Takes a render queue id when built and hands it back for reuse when destroyed; init() leaves the
 * id alone.
 */
#include "renderer/CCGroupCommand.h"

#include "renderer/CCRenderer.h"

namespace cocos2d {

GroupCommand::GroupCommand()
{
    _type = Type::GROUP_COMMAND;
    _renderQueueID = Renderer::createRenderQueue();
}

GroupCommand::~GroupCommand()
{
    Renderer::releaseRenderQueue(_renderQueueID);
}

void GroupCommand::init(float globalOrder)
{
    RenderCommand::init(globalOrder, Mat4::IDENTITY, 0);
}

} // namespace cocos2d
