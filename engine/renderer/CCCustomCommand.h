#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>

#include "renderer/CCRenderCommand.h"

namespace cocos2d {

// Folds plain bytes into a content key (FNV-1a); start from kContentKeySeed.
constexpr uint64_t kContentKeySeed = 14695981039346656037ull;
inline uint64_t foldContentKey(uint64_t key, const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        key ^= bytes[i];
        key *= 1099511628211ull;
    }
    return key;
}

// The same for many bytes, eight at a time: a frame's vertices are asked every frame, also while nothing moves.
inline uint64_t foldContentWords(uint64_t key, const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        uint64_t word;
        memcpy(&word, bytes + at, 8);
        key = (key ^ word) * 1099511628211ull;
        key ^= key >> 29;
    }
    return foldContentKey(key, bytes + at, size - at);
}

// Runs a callback at its place in the frame's drawing order (after everything before it has been drawn).
class CustomCommand : public RenderCommand {
public:
    CustomCommand() { _type = Type::CUSTOM_COMMAND; }

    void init(float globalZOrder)
    {
        RenderCommand::init(globalZOrder, Mat4::IDENTITY, 0);
        _keyed = false;
    }
    void init(float globalZOrder, const Mat4& modelViewTransform, uint32_t flags)
    {
        RenderCommand::init(globalZOrder, modelViewTransform, flags);
        _keyed = false;
    }
    // What the callback will draw, summed up by its owner after init(): two frames whose commands carry the same
    // keys draw the same picture. A command without a key may draw anything, so its frame is always drawn.
    void setContentKey(uint64_t key)
    {
        _contentKey = key;
        _keyed = true;
    }
    bool hasContentKey() const { return _keyed; }
    uint64_t getContentKey() const { return _contentKey; }
    void execute()
    {
        if (func)
            func();
    }

    std::function<void()> func;

private:
    uint64_t _contentKey = 0;
    bool _keyed = false;
};

} // namespace cocos2d
