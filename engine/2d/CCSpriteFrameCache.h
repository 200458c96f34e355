#pragma once

#include <functional>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

#include "base/CCValue.h"

namespace cocos2d {

class SpriteFrame;
class Texture2D;

// Sprite frames by name, read from sheet plists (frame formats 0 to 3).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Asked for a frame when a name has neither a frame nor an alias; null by default.
    using MissingFrameProvider = std::function<SpriteFrame*(const std::string& name)>;
    void setMissingFrameProvider(MissingFrameProvider provider) { _missingFrameProvider = std::move(provider); }

    // The texture is the plist's "textureFileName" beside it, else the plist's name with ".png". A missing or
    // broken plist is logged with its path and adds nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& frameName);
    void removeSpriteFrames();
    // Removes frames that nothing but the cache holds; asked for by name later, they are read again from
    // their sheet.
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);

    // Not retained for the caller: the frame, else the frame of its alias (null when that is missing), else
    // the frame again from the sheet file that gave it before a clean-up dropped it as unused, else the
    // missing-frame provider's answer.
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    // Whether getSpriteFrameByName answers the name with a frame of a sheet (the missing-frame provider aside).
    bool hasSpriteFrame(const std::string& name) const;
    size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();

    void addFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture, const std::string& plist);
    void addFramesWithDictionary(const ValueMap& dictionary, const std::string& textureName, const std::string& plist);
    SpriteFrame* readAgainFromItsSheet(const std::string& name);

    std::unordered_map<std::string, SpriteFrame*> _frames;
    std::unordered_map<std::string, std::string> _aliases;
    std::unordered_map<std::string, std::set<std::string>> _framesOfFile;
    // The sheets read from files: where each one's frames and picture are read from again.
    struct SheetFiles {
        std::string description;
        std::string picture;
    };
    std::unordered_map<std::string, SheetFiles> _filesOfSheet;
    // Frames the clean-up of unused ones dropped, and no one removed on purpose since.
    std::set<std::string> _droppedAsUnused;
    MissingFrameProvider _missingFrameProvider;
    // Every change that can leave a sheet short of a frame (a frame taken out, a sheet's names read) counts
    // here; a sheet found whole at a count stays whole until the next one. A screen asks for its sheets once a
    // control, and going through all of a large sheet's names each time was most of a screen's loading.
    std::uint64_t _sheetChanges = 0;
    mutable std::unordered_map<std::string, std::uint64_t> _sheetWholeAt;
};

} // namespace cocos2d
