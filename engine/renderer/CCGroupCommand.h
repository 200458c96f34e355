#pragma once

#include "renderer/CCRenderCommand.h"

namespace cocos2d {

// Draws a render queue of its own at its place in the parent queue (clipping and render textures wrap
// their children's commands in one).
class GroupCommand : public RenderCommand {
public:
    GroupCommand();
    ~GroupCommand() override;

    void init(float globalOrder);
    int getRenderQueueID() const { return _renderQueueID; }

private:
    int _renderQueueID = -1;
};

} // namespace cocos2d
