#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/ccTypes.h"
#include "math/Vec4.h"

namespace cocos2d {

class RenderCommand;
class TrianglesCommand;
class CustomCommand;
class GroupCommand;

// Collects the commands of one frame's visit and draws them: each queue is ordered by global z-order, then by
// arrival; consecutive triangle and quad commands of one material become one draw call; custom commands run
// their callback in place; group commands draw their own queue in place.
// The director calls clear() and render() only when the view has an OpenGL context; without one it calls
// clean(). render() on the null backend orders and batches the same way and counts, but calls no GL.
class Renderer {
public:
    Renderer();
    virtual ~Renderer();

    // Queues a command for this frame in the current group; the caller keeps it alive until it is drawn.
    void addCommand(RenderCommand* command);
    void addCommand(RenderCommand* command, int renderQueueID);
    // Commands added until popGroup go to the queue of a group command.
    void pushGroup(int renderQueueID);
    void popGroup();

    // Draws and then drops the queued commands.
    void render();
    // Drops the queued commands without drawing them.
    void clean();
    // Clears colour, depth and stencil of the frame buffer.
    void clear();
    void setClearColor(const Color4F& clearColor) { _clearColor = clearColor; }
    const Color4F& getClearColor() const { return _clearColor; }

    // Sums up the queued commands, in the order render() would draw them, into one number: two frames with the
    // same number draw the same picture. False when some command's picture cannot be told in advance (a custom
    // command without a content key, a program that reads the clock).
    bool frameSignature(uint64_t& signature);

    // Uniform changes a command made outside render() that its draw makes again (a custom command that asks
    // itself what it would draw): they do not count as a new picture.
    void discountValueChanges(uint64_t changes) { _valueChangesWhileDrawing += changes; }

    // The commands waiting in the main queue.
    const std::vector<RenderCommand*>& getQueuedCommands() const { return _queues[0]; }

    // Draw calls and vertices of the last render().
    ssize_t getDrawnBatches() const { return _drawnBatches; }
    ssize_t getDrawnVertices() const { return _drawnVertices; }
    void addDrawnBatches(ssize_t number) { _drawnBatches += number; }
    void addDrawnVertices(ssize_t number) { _drawnVertices += number; }

    // Ids of the queues that group commands own.
    static int createRenderQueue();
    static void releaseRenderQueue(int renderQueueID);

private:
    void visitQueue(int renderQueueID, int depth);
    void sortQueue(int renderQueueID);
    bool signQueue(int renderQueueID, int depth, uint64_t& hash);
    void processCommand(RenderCommand* command, int depth);
    void appendTriangles(TrianglesCommand* command);
    void flush();
    std::vector<RenderCommand*>& queue(int renderQueueID);

    std::vector<std::vector<RenderCommand*>> _queues;
    std::vector<int> _groupStack;
    Color4F _clearColor = Color4F(0, 0, 0, 1);

    // The batch being built: world-space vertices and 32-bit indices of one material.
    std::vector<V3F_C4B_T2F> _vertices;
    std::vector<unsigned int> _indices;
    TrianglesCommand* _batchMaterial = nullptr;

    ssize_t _drawnBatches = 0;
    ssize_t _drawnVertices = 0;
    bool _rendering = false;
    // Texture and uniform changes made by the commands themselves while drawing: a custom command sets its
    // uniforms anew for every draw, which leaves the next frame's picture as it was.
    uint64_t _textureChangesWhileDrawing = 0;
    uint64_t _valueChangesWhileDrawing = 0;
};

} // namespace cocos2d
