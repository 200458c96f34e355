/*
 * Holds what the renderer needs to order and dispatch a command: its global order, its type tag,
 * its model-view matrix and its flags. Subclasses set the tag, and the renderer casts to the
 * concrete class by it.
 */
#pragma once

#include <cstdint>

#include "math/Mat4.h"

namespace cocos2d {

// One unit of drawing work queued on the renderer during a scene visit.
class RenderCommand {
public:
    enum class Type {
        UNKNOWN_COMMAND,
        QUAD_COMMAND,
        CUSTOM_COMMAND,
        BATCH_COMMAND,
        GROUP_COMMAND,
        MESH_COMMAND,
        PRIMITIVE_COMMAND,
        TRIANGLES_COMMAND,
    };

    virtual ~RenderCommand() = default;

    // Leaves the type, transparency and batching settings as they are, so a reused command keeps
    // them.
    void init(float globalZOrder, const Mat4& modelViewTransform, uint32_t flags)
    {
        _globalOrder = globalZOrder;
        _mv = modelViewTransform;
        _flags = flags;
    }
    float getGlobalOrder() const { return _globalOrder; }
    Type getType() const { return _type; }
    bool isTransparent() const { return _isTransparent; }
    void setTransparent(bool isTransparent) { _isTransparent = isTransparent; }
    bool isSkipBatching() const { return _skipBatching; }
    void setSkipBatching(bool value) { _skipBatching = value; }
    const Mat4& getModelView() const { return _mv; }
    uint32_t getFlags() const { return _flags; }

protected:
    RenderCommand() = default;

    // Must match the concrete class, since the renderer's static_cast relies on it without a
    // check.
    Type _type = Type::UNKNOWN_COMMAND;
    float _globalOrder = 0.f;
    bool _isTransparent = true;
    bool _skipBatching = false;
    Mat4 _mv;
    uint32_t _flags = 0;
};

} // namespace cocos2d
