/*
 * Queues commands by group, sorts each queue and draws it, merging neighbouring triangle commands
 * of one material into a single draw call. render() visits queue 0; processCommand() either adds
 * to the open batch or flushes it and runs a callback or a nested queue. Vertices are transformed
 * on the CPU while being appended, so commands with different matrices can share a batch.
 * frameSignature() walks the same queues in the same order but hashes them instead of drawing. The
 * batch points at a queued command, so commands must outlive the flush that draws them.
 */
#include "renderer/CCRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "base/CCConsole.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCGroupCommand.h"
#include "renderer/CCRenderCommand.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTrianglesCommand.h"
#include "renderer/ccGLStateCache.h"

namespace cocos2d {

namespace {

// A group inside a group inside ... this deep is a cycle, not a scene.
constexpr int kMaxGroupDepth = 64;
// One batch holds at most this many vertices before it is drawn.
constexpr size_t kMaxBatchVertices = 1 << 20;

void mixRange(uint64_t& hash, const void* data, size_t size)
{
    hash = foldContentWords(hash, data, size);
}

// Hashes the raw bytes of the value; a pointer is thus hashed by its address, not by what it
// points to.
template <typename T>
void mixBytes(uint64_t& hash, const T& value)
{
    mixRange(hash, &value, sizeof value);
}

// Ids start at 1 because 0 is the main queue.
struct QueueIds {
    int next = 1;
    std::vector<int> free;
};

QueueIds& queueIds()
{
    static QueueIds ids;
    return ids;
}

} // namespace

// Released ids are reused first, latest first, which keeps the queue table small, as it is sized
// by the highest id. With 1, 2 and 3 handed out and 2 released, the next calls return 2 and then
// 4.
int Renderer::createRenderQueue()
{
    QueueIds& ids = queueIds();
    if (!ids.free.empty()) {
        int id = ids.free.back();
        ids.free.pop_back();
        return id;
    }
    return ids.next++;
}

void Renderer::releaseRenderQueue(int renderQueueID)
{
    if (renderQueueID > 0)
        queueIds().free.push_back(renderQueueID);
}

Renderer::Renderer()
{
    _queues.resize(1);
    _queues[0].reserve(256);
    // The bottom entry is the main queue. popGroup() never removes it, so addCommand() can read
    // back() without a check.
    _groupStack.push_back(0);
}

Renderer::~Renderer() = default;

std::vector<RenderCommand*>& Renderer::queue(int renderQueueID)
{
    if (renderQueueID < 0)
        renderQueueID = 0;
    if (size_t(renderQueueID) >= _queues.size())
        _queues.resize(size_t(renderQueueID) + 1);
    return _queues[size_t(renderQueueID)];
}

void Renderer::addCommand(RenderCommand* command)
{
    addCommand(command, _groupStack.back());
}

void Renderer::addCommand(RenderCommand* command, int renderQueueID)
{
    if (command != nullptr)
        queue(renderQueueID).push_back(command);
}

void Renderer::pushGroup(int renderQueueID)
{
    _groupStack.push_back(renderQueueID);
}

void Renderer::popGroup()
{
    if (_groupStack.size() > 1)
        _groupStack.pop_back();
}

void Renderer::clean()
{
    for (auto& q : _queues)
        q.clear();
    // Also drops groups left open, so the next frame starts in the main queue.
    _groupStack.assign(1, 0);
}

void Renderer::clear()
{
    if (!isOpenGLBackend())
        return;
    // glClear obeys the depth and stencil write masks, so both are opened first; a mask left
    // closed by an earlier draw would keep old values in the buffer.
    glDepthMask(GL_TRUE);
    glClearColor(_clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
    glClearStencil(0);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::render()
{
    if (_rendering)
        return; // a callback that renders again would draw the queue it is part of
    _rendering = true;
    _drawnBatches = 0;
    _drawnVertices = 0;
    _batchMaterial = nullptr;
    if (isOpenGLBackend()) {
        // flush() passes pointers to client memory. With a buffer bound, GL would read them as
        // offsets into that buffer.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    const uint64_t textures = Texture2D::getContentGeneration();
    const uint64_t values = GLProgramState::getValueGeneration();
    visitQueue(0, 0);
    // Draws the last batch, which no later command has closed. It must come before clean(), while
    // the batch's command is still queued.
    flush();
    clean();
    // Changes made while drawing are added up so that frameSignature() can subtract them. If the
    // generation goes from 10 to 13 during a draw, the total grows by 3 and the difference is the
    // same as before the draw.
    _textureChangesWhileDrawing += Texture2D::getContentGeneration() - textures;
    _valueChangesWhileDrawing += GLProgramState::getValueGeneration() - values;
    _rendering = false;
}

void Renderer::visitQueue(int renderQueueID, int depth)
{
    if (depth > kMaxGroupDepth) {
        log("Renderer: render groups nested deeper than %d; the rest is not drawn", kMaxGroupDepth);
        return;
    }
    sortQueue(renderQueueID);
    std::vector<RenderCommand*>& commands = queue(renderQueueID);
    // Indexing, not iterators: a custom callback may queue commands (drawn next frame) and grow the vector.
    for (size_t i = 0; i < commands.size(); ++i)
        processCommand(commands[i], depth);
    queue(renderQueueID).clear();
}

void Renderer::sortQueue(int renderQueueID)
{
    std::vector<RenderCommand*>& commands = queue(renderQueueID);
    // Equal orders keep their arrival order: A, B and C with orders 1, 0 and 1 are drawn as B, A,
    // C.
    std::stable_sort(commands.begin(), commands.end(), [](const RenderCommand* a, const RenderCommand* b) {
        return a->getGlobalOrder() < b->getGlobalOrder();
    });
}

// Writes the signature only on success; on false the caller's variable is untouched.
bool Renderer::frameSignature(uint64_t& signature)
{
    uint64_t hash = kContentKeySeed;
    mixBytes(hash, Texture2D::getContentGeneration() - _textureChangesWhileDrawing);
    mixBytes(hash, GLProgramState::getValueGeneration() - _valueChangesWhileDrawing);
    mixBytes(hash, _clearColor);
    if (!signQueue(0, 0, hash))
        return false;
    signature = hash;
    return true;
}

bool Renderer::signQueue(int renderQueueID, int depth, uint64_t& hash)
{
    if (depth > kMaxGroupDepth)
        return false;
    // The same stable order render() draws in; sorting again there keeps it.
    sortQueue(renderQueueID);
    const std::vector<RenderCommand*>& commands = queue(renderQueueID);
    // The count marks where a queue ends: a group holding A followed by B must not hash like a
    // group holding both.
    mixBytes(hash, commands.size());
    for (size_t i = 0; i < commands.size(); ++i) {
        const RenderCommand* command = commands[i];
        mixBytes(hash, command->getType());
        mixBytes(hash, command->getModelView());
        switch (command->getType()) {
        case RenderCommand::Type::QUAD_COMMAND:
        case RenderCommand::Type::TRIANGLES_COMMAND: {
            const auto* triangles = static_cast<const TrianglesCommand*>(command);
            const GLProgramState* state = triangles->getGLProgramState();
            if (state && state->getGLProgram() && state->getGLProgram()->readsClock())
                return false;
            mixBytes(hash, triangles->getTextureID());
            // Only the state's address goes in here; changes to its uniforms are covered by the
            // value generation mixed in by frameSignature(), as changes to texture contents are by
            // the texture generation.
            mixBytes(hash, state);
            mixBytes(hash, triangles->getBlendType());
            mixBytes(hash, command->isSkipBatching());
            const TrianglesCommand::Triangles& t = triangles->getTriangles();
            mixBytes(hash, t.vertCount);
            mixBytes(hash, t.indexCount);
            // Vertices are hashed by content, since a command may keep the same array and change
            // what is in it.
            if (t.verts && t.vertCount > 0)
                mixRange(hash, t.verts, sizeof(V3F_C4B_T2F) * size_t(t.vertCount));
            if (t.indices && t.indexCount > 0)
                mixRange(hash, t.indices, sizeof(unsigned short) * size_t(t.indexCount));
            break;
        }
        case RenderCommand::Type::CUSTOM_COMMAND: {
            const auto* custom = static_cast<const CustomCommand*>(command);
            if (!custom->hasContentKey())
                return false;
            mixBytes(hash, custom);
            mixBytes(hash, custom->getContentKey());
            break;
        }
        case RenderCommand::Type::GROUP_COMMAND:
            if (!signQueue(static_cast<const GroupCommand*>(command)->getRenderQueueID(), depth + 1, hash))
                return false;
            break;
        default:
            // render() draws nothing for these.
            break;
        }
    }
    return true;
}

void Renderer::processCommand(RenderCommand* command, int depth)
{
    switch (command->getType()) {
    case RenderCommand::Type::QUAD_COMMAND:
    case RenderCommand::Type::TRIANGLES_COMMAND: {
        auto* triangles = static_cast<TrianglesCommand*>(command);
        // Compares with the last command appended; a different material closes the batch before
        // this command joins.
        if (_batchMaterial && !_batchMaterial->sameMaterial(*triangles))
            flush();
        appendTriangles(triangles);
        if (command->isSkipBatching())
            flush();
        break;
    }
    case RenderCommand::Type::CUSTOM_COMMAND:
        // Earlier triangles must reach GL before the callback draws, or they would end up on top
        // of it.
        flush();
        static_cast<CustomCommand*>(command)->execute();
        // The callback may have changed GL state behind the cache's back.
        GL::invalidateStateCache();
        break;
    case RenderCommand::Type::GROUP_COMMAND:
        flush();
        visitQueue(static_cast<GroupCommand*>(command)->getRenderQueueID(), depth + 1);
        break;
    default:
        break;
    }
}

void Renderer::appendTriangles(TrianglesCommand* command)
{
    const TrianglesCommand::Triangles& t = command->getTriangles();
    if (!t.verts || !t.indices || t.vertCount <= 0 || t.indexCount <= 0)
        return;
    // flush() empties the buffers, so a single command above the limit of 1048576 vertices still
    // goes in whole, as a batch of its own start.
    if (_vertices.size() + size_t(t.vertCount) > kMaxBatchVertices)
        flush();
    // Set after the possible flush above, which resets it to null.
    _batchMaterial = command;
    auto base = static_cast<unsigned int>(_vertices.size());
    const Mat4& mv = command->getModelView();
    bool identity = mv.isIdentity();
    size_t first = _vertices.size();
    _vertices.insert(_vertices.end(), t.verts, t.verts + t.vertCount);
    // Works on the copies in the batch, leaving the command's own vertices untouched for the next
    // frame. The matrix is column-major, with the translation in m[12] to m[14].
    if (!identity) {
        const float* m = mv.m;
        for (size_t i = first; i < _vertices.size(); ++i) {
            Vec3& p = _vertices[i].vertices;
            // Saved first, because each output needs all three inputs and p is overwritten on the
            // way.
            float x = p.x, y = p.y, z = p.z;
            p.x = m[0] * x + m[4] * y + m[8] * z + m[12];
            p.y = m[1] * x + m[5] * y + m[9] * z + m[13];
            p.z = m[2] * x + m[6] * y + m[10] * z + m[14];
        }
    }
    for (int i = 0; i < t.indexCount; ++i) {
        unsigned int index = t.indices[i];
        // An index past the command's own vertices would read another sprite's; clamp it to the last one.
        if (index >= unsigned(t.vertCount))
            index = unsigned(t.vertCount) - 1;
        // Indices are shifted to the command's place in the batch: with 8 vertices already there,
        // its index 2 becomes 10. The sum may pass 65535, hence 32-bit indices.
        _indices.push_back(base + index);
    }
}

void Renderer::flush()
{
    if (_indices.empty() || !_batchMaterial) {
        _vertices.clear();
        _indices.clear();
        return;
    }
    if (isOpenGLBackend()) {
        GLProgramState* state = _batchMaterial->getGLProgramState();
        // The vertices already carry their model-view transform, so passing the command's matrix
        // would apply it twice.
        if (state)
            state->apply(Mat4::IDENTITY);
        // Comes after apply(), which may bind other textures but leaves unit 0 active for this
        // one.
        GL::bindTexture2D(_batchMaterial->getTextureID());
        BlendFunc blend = _batchMaterial->getBlendType();
        GL::blendFunc(blend.src, blend.dst);
        GL::enableVertexAttribs(VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
        const GLsizei stride = sizeof(V3F_C4B_T2F);
        const auto* v = reinterpret_cast<const unsigned char*>(_vertices.data());
        glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                              v + offsetof(V3F_C4B_T2F, vertices));
        // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              v + offsetof(V3F_C4B_T2F, colors));
        glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                              v + offsetof(V3F_C4B_T2F, texCoords));
        glDrawElements(GL_TRIANGLES, GLsizei(_indices.size()), GL_UNSIGNED_INT, _indices.data());
    }
    ++_drawnBatches;
    // Counts indices rather than distinct vertices: a quad adds 6, not 4. The null backend counts
    // too.
    _drawnVertices += ssize_t(_indices.size());
    _vertices.clear();
    _indices.clear();
    _batchMaterial = nullptr;
}

} // namespace cocos2d
