/*
 * Loads a CSV list of sprite frames and takes one texture per row from the resource registry. The
 * constructor does the whole load and the destructor gives the textures back, so the registry must
 * outlive the object. A missing file leaves the list without frames. The lookups answer pointers
 * into the object's own frame list.
 */
#include "common/SpriteTexture.h"

#include <cstdlib>
#include <cstring>

#include "common/CsvReader.h"
#include "platform/FileIO.h"
#include "common/FormatText.h"
#include "common/ResourceRegistry.h"
#include "render/CEffectTexture.h"

namespace {

constexpr unsigned kLinear = 9729;
constexpr unsigned kClamp = 0x2900;

} // namespace

// Only the first 63 characters of the path are kept, and load opens that shortened path.
CSpriteTexture::CSpriteTexture(const char* sprPath, const char* pictureFolder, int group, CResourceRegistry* registry)
    : _registry(registry), _sprPath(std::string(sprPath ? sprPath : "").substr(0, 63))
{
    load(pictureFolder ? pictureFolder : "", group);
}

CSpriteTexture::~CSpriteTexture()
{
    // By key, not by pointer: a group release may already have deleted a texture this list held.
    for (const SpriteFrame& frame : _frames)
        if (frame.texture)
            _registry->release(frame.textureKey, CResourceRegistry::Type::Texture);
}

void CSpriteTexture::load(const char* pictureFolder, int group)
{
    std::size_t size = 0;
    char* text = loadResourceFile(_sprPath.c_str(), &size);
    if (!text)
        return;
    CCsvReader reader;
    char* line = reader.open(text);
    const int count = frameCountOf(reader.getLineCount());
    line = reader.readLine(line); // the header
    for (int row = 0; row < count && line; ++row) {
        // readLine splits the line it is given and answers the one after it, so the cells read
        // below belong to line, not to next.
        char* next = reader.readLine(line);
        if (!next)
            break; // a line the reader did not split holds no frame
        SpriteFrame frame;
        frame.frameId = reader.getInt(0);
        frame.frameName = reader.getCell(1);
        frame.pictureFile = reader.getCell(2);
        // Columns 3 to 6 hold the placement and 7 to 10 the factors.
        for (int c = 0; c < 4; ++c) {
            frame.placement[c] = reader.getInt(3 + c);
            frame.factors[c] = reader.getFloat(7 + c);
        }
        char path[256];
        formatText(path, sizeof path, "%s/%s", pictureFolder, frame.pictureFile.c_str());
        frame.texture = _registry->getEffectTexture(path, group, kLinear, kClamp);
        // Copied so that the destructor can release the texture without reading it.
        frame.textureKey = frame.texture->key;
        for (int c = 0; c < 4; ++c) {
            if (frame.placement[c] < _minValues[c])
                _minValues[c] = frame.placement[c];
            else if (frame.placement[c] > _maxValues[c])
                _maxValues[c] = frame.placement[c];
        }
        _frames.push_back(std::move(frame));
        line = next;
    }
    reader.close();
    // The reader works on this buffer, so it is freed only after the last row and close.
    std::free(text);
}

const CSpriteTexture::SpriteFrame* CSpriteTexture::getFrame(int index) const
{
    return index >= 0 && index < getFrameCount() ? &_frames[index] : nullptr;
}

const CSpriteTexture::SpriteFrame* CSpriteTexture::findFrame(const char* name) const
{
    // With duplicate names the first row wins; a null name finds nothing.
    for (const SpriteFrame& frame : _frames)
        if (name && frame.frameName == name)
            return &frame;
    return nullptr;
}
