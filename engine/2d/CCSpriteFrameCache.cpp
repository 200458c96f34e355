/*
 * Turns sprite sheet dictionaries into named SpriteFrame objects and holds one reference per name
 * until that name is removed. A load resolves the plist and its picture, checks the format number,
 * then reads each entry with readFrame and stores it through addSpriteFrame. _framesOfFile
 * remembers which names a sheet lists, and _sheetChanges lets the loaded check skip walking them
 * again. Frames dropped as unused leave their names in _droppedAsUnused, so a later lookup can
 * read the files recorded in _filesOfSheet once more. Lookups return borrowed pointers, so a
 * caller that keeps a frame must retain it.
 */
#include "2d/CCSpriteFrameCache.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "2d/CCSpriteFrame.h"
#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

namespace cocos2d {

namespace {

SpriteFrameCache* g_instance = nullptr;

// Reads the numbers of "{x,y}" or "{{x,y},{w,h}}"; false unless exactly `count` finite numbers are there.
bool parseNumbers(const std::string& text, float* out, int count)
{
    // Braces, commas and spaces are skipped as separators and nesting is not checked:
    // "{{1,2},{3,4}}" and "1,2,3,4" both give four numbers. Other characters between numbers, a
    // tab for instance, fail the whole text.
    int found = 0;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            // A lone sign or dot leaves end at p and fails here. Testing found == count before the
            // write keeps a surplus number from going past the end of out.
            if (end == p || !std::isfinite(v) || found == count)
                return false;
            out[found++] = v;
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
        } else {
            return false;
        }
    }
    return found == count;
}

// Null means the key is absent, which lets readFrame tell an optional key that was left out from
// one that is there but malformed. The pointer looks into the map and lasts no longer than its
// entry.
const Value* member(const ValueMap& map, const char* key)
{
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

std::string stringOf(const ValueMap& map, const char* key)
{
    const Value* v = member(map, key);
    return v ? v->asString() : std::string();
}

float floatOf(const ValueMap& map, const char* key)
{
    const Value* v = member(map, key);
    return v ? v->asFloat() : 0.0f;
}

bool boolOf(const ValueMap& map, const char* key)
{
    const Value* v = member(map, key);
    return v && v->asBool();
}

// What readFrame collects before a SpriteFrame exists, so a malformed entry can be dropped without
// having touched the cache.
struct FrameData {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
    std::vector<std::string> aliases;
};

// One frame's dictionary in the sheet's format; false when it is malformed.
bool readFrame(const ValueMap& d, int format, FrameData& f)
{
    float n[4];
    switch (format) {
    case 0:
        // Format 0 keeps plain numbers under separate keys, and a missing key counts as 0 rather
        // than as an error.
        f.rect = Rect(floatOf(d, "x"), floatOf(d, "y"), floatOf(d, "width"), floatOf(d, "height"));
        f.offset = Vec2(floatOf(d, "offsetX"), floatOf(d, "offsetY"));
        f.original = Size(std::fabs(floatOf(d, "originalWidth")), std::fabs(floatOf(d, "originalHeight")));
        break;
    case 1:
    case 2: {
        if (!parseNumbers(stringOf(d, "frame"), n, 4))
            return false;
        f.rect = Rect(n[0], n[1], n[2], n[3]);
        // Format 1 shares this branch but ignores a "rotated" key; its frames stay unrotated.
        f.rotated = format == 2 && boolOf(d, "rotated");
        // Defaults for a frame that was not trimmed: no offset, and an original size equal to the
        // frame's. With frame "{{2,4},{30,40}}" and no sourceSize, the original size is 30 by 40.
        // A key that is present but unreadable still fails the frame.
        float o[2] = {0, 0}, s[2] = {n[2], n[3]};
        if (member(d, "offset") && !parseNumbers(stringOf(d, "offset"), o, 2))
            return false;
        if (member(d, "sourceSize") && !parseNumbers(stringOf(d, "sourceSize"), s, 2))
            return false;
        f.offset = Vec2(o[0], o[1]);
        f.original = Size(s[0], s[1]);
        break;
    }
    case 3: {
        float size[2], offset[2] = {0, 0}, source[2];
        if (!parseNumbers(stringOf(d, "textureRect"), n, 4) || !parseNumbers(stringOf(d, "spriteSize"), size, 2) ||
            !parseNumbers(stringOf(d, "spriteSourceSize"), source, 2))
            return false;
        if (member(d, "spriteOffset") && !parseNumbers(stringOf(d, "spriteOffset"), offset, 2))
            return false;
        // The position comes from textureRect but the size from spriteSize. textureRect
        // "{{10,20},{40,30}}" with spriteSize "{30,40}" gives a rectangle at 10,20 that is 30 wide
        // and 40 high.
        f.rect = Rect(n[0], n[1], size[0], size[1]);
        f.rotated = boolOf(d, "textureRotated");
        f.offset = Vec2(offset[0], offset[1]);
        f.original = Size(source[0], source[1]);
        if (const Value* aliases = member(d, "aliases"); aliases && aliases->getType() == Value::Type::VECTOR)
            for (const Value& alias : aliases->asValueVector())
                f.aliases.push_back(alias.asString());
        break;
    }
    default:
        return false;
    }
    // Written with >= so that a NaN size, which format 0 could carry because it bypasses
    // parseNumbers, is refused along with negative ones.
    return f.rect.size.width >= 0 && f.rect.size.height >= 0;
}

// Keeps the trailing slash so a file name can be appended directly: "ui/menu.plist" gives "ui/",
// and a bare "menu.plist" gives an empty folder.
std::string folderOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    if (!g_instance)
        g_instance = new SpriteFrameCache();
    return g_instance;
}

// Deleting releases the cache's frames through the destructor. Clearing the pointer lets a later
// getInstance build a fresh, empty cache.
void SpriteFrameCache::destroyInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache()
{
    removeSpriteFrames();
}

void SpriteFrameCache::addFramesWithDictionary(const ValueMap& dictionary, const std::string& textureName,
                                               const std::string& plist)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName);
    if (!texture) {
        log("SpriteFrameCache: sheet \"%s\" has no picture \"%s\"", plist.c_str(), textureName.c_str());
        return;
    }
    addFramesWithDictionary(dictionary, texture, plist);
}

SpriteFrame* SpriteFrameCache::readAgainFromItsSheet(const std::string& name)
{
    // A clean-up between scenes drops the frames nothing shows at that moment, the shared interface sheets'
    // too; the next screen that asks for one by name would otherwise get nothing until someone reads the
    // whole sheet again. Sheets taken out on purpose have no entry here any more.
    if (!_droppedAsUnused.count(name))
        return nullptr;
    for (const auto& [plist, names] : _framesOfFile) {
        if (!names.count(name))
            continue;
        auto files = _filesOfSheet.find(plist);
        // A sheet loaded with a ready texture has no entry in _filesOfSheet. The search goes on,
        // since another sheet may list the same name.
        if (files == _filesOfSheet.end())
            continue;
        // Copies, because the call below works on the maps these references point into.
        const SheetFiles again = files->second;
        const std::string sheet = plist;
        ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(again.description);
        if (dictionary.empty())
            return nullptr;
        addFramesWithDictionary(dictionary, again.picture, sheet);
        // Looked up afresh because the read can still fail to bring the frame, for example when
        // the picture does not load or the sheet no longer lists the name.
        auto it = _frames.find(name);
        return it == _frames.end() ? nullptr : it->second;
    }
    return nullptr;
}

void SpriteFrameCache::addFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture, const std::string& plist)
{
    const Value* frames = member(dictionary, "frames");
    if (!frames || frames->getType() != Value::Type::MAP) {
        log("SpriteFrameCache: \"%s\" holds no frames", plist.c_str());
        return;
    }
    // A sheet without metadata, or without a format in it, is read as format 0.
    int format = 0;
    if (const Value* meta = member(dictionary, "metadata"); meta && meta->getType() == Value::Type::MAP)
        if (const Value* f = member(meta->asValueMap(), "format"))
            format = f->asInt();
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: \"%s\" has unknown format %d", plist.c_str(), format);
        return;
    }
    // Counted before the names are added: the sheet may now list names that have no frame, so a
    // "whole" result stored at the old count must not be believed.
    ++_sheetChanges;
    std::set<std::string>& names = _framesOfFile[plist];
    int skipped = 0;
    for (const auto& [name, value] : frames->asValueMap()) {
        FrameData f;
        if (value.getType() != Value::Type::MAP || !readFrame(value.asValueMap(), format, f)) {
            ++skipped;
            continue;
        }
        // The sheet's names are kept even for frames another sheet already gave, so that the sheet counts as
        // loaded only while all of them are there.
        names.insert(name);
        // The first sheet to give a name keeps it, so sprites and lookups go on sharing one
        // object. The aliases of a skipped duplicate are not registered either.
        if (_frames.count(name))
            continue;
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, f.rect, f.rotated, f.offset, f.original);
        addSpriteFrame(frame, name);
        for (const std::string& alias : f.aliases)
            _aliases[alias] = name;
    }
    if (skipped > 0)
        log("SpriteFrameCache: \"%s\": %d malformed frames skipped", plist.c_str(), skipped);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    if (full.empty()) {
        logWarning("SpriteFrameCache: sheet \"%s\" not found", plist.c_str());
        return;
    }
    if (isSpriteFramesWithFileLoaded(plist))
        return;
    ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(full);
    if (dictionary.empty()) {
        log("SpriteFrameCache: sheet \"%s\" is empty or broken", full.c_str());
        return;
    }
    std::string textureName;
    if (const Value* meta = member(dictionary, "metadata"); meta && meta->getType() == Value::Type::MAP)
        textureName = stringOf(meta->asValueMap(), "textureFileName");
    // A name from the metadata is taken relative to the plist's folder: "ui/menu.plist" with
    // "sheet.png" gives "ui/sheet.png". Without one, the plist's own extension is replaced, giving
    // "ui/menu.png".
    if (!textureName.empty()) {
        textureName = folderOf(plist) + textureName;
    } else {
        size_t dot = plist.find_last_of('.');
        textureName = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
    }
    // Keyed by the name the caller used, the same key as in _framesOfFile, because
    // readAgainFromItsSheet goes from one map to the other with it.
    _filesOfSheet[plist] = SheetFiles{full, textureName};
    addFramesWithDictionary(dictionary, textureName, plist);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName)
{
    if (isSpriteFramesWithFileLoaded(plist))
        return;
    ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(plist);
    if (dictionary.empty()) {
        log("SpriteFrameCache: sheet \"%s\" is missing, empty or broken", plist.c_str());
        return;
    }
    _filesOfSheet[plist] = SheetFiles{plist, textureFileName};
    addFramesWithDictionary(dictionary, textureFileName, plist);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture)
{
    if (isSpriteFramesWithFileLoaded(plist))
        return;
    ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(plist);
    if (dictionary.empty() || !texture) {
        log("SpriteFrameCache: sheet \"%s\" is missing, empty or broken", plist.c_str());
        return;
    }
    // No _filesOfSheet entry is written here, as the picture came as an object and not as a path.
    // Dropped frames of such a sheet come back when the sheet is added again, not through a lookup
    // by name.
    addFramesWithDictionary(dictionary, texture, plist);
}

void SpriteFrameCache::addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture)
{
    ValueMap dictionary = FileUtils::getInstance()->getValueMapFromData(plistContent.c_str(), int(plistContent.size()));
    if (dictionary.empty() || !texture) {
        log("SpriteFrameCache: sheet text is empty or broken");
        return;
    }
    addFramesWithDictionary(dictionary, texture, "");
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const
{
    // A sheet that lost frames to a clean-up (removeUnusedSpriteFrames between scenes) is read again when a
    // screen asks for it, or those frames would stay missing for the rest of the run.
    auto it = _framesOfFile.find(plist);
    if (it == _framesOfFile.end())
        return false;
    // The stored count must equal the current one. A sheet found whole at count 5 is answered at
    // once until a removal or another sheet makes it 6; then its names are walked again.
    auto whole = _sheetWholeAt.find(plist);
    if (whole != _sheetWholeAt.end() && whole->second == _sheetChanges)
        return true;
    // A sheet whose entries were all malformed has no names, passes this loop and counts as
    // loaded, so it is not parsed again on each request.
    for (const std::string& name : it->second)
        if (!_frames.count(name))
            return false;
    _sheetWholeAt[plist] = _sheetChanges;
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& frameName)
{
    if (!frame)
        return;
    // Retained before the old frame is released, so that adding the same object under its own name
    // cannot destroy it in between. _sheetChanges stays as it is, because adding a frame cannot
    // make a whole sheet incomplete.
    frame->retain();
    auto it = _frames.find(frameName);
    if (it != _frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        _frames.emplace(frameName, frame);
    }
}

void SpriteFrameCache::removeSpriteFrames()
{
    for (auto& [name, frame] : _frames)
        frame->release();
    _frames.clear();
    _aliases.clear();
    _framesOfFile.clear();
    _filesOfSheet.clear();
    _droppedAsUnused.clear();
    _sheetWholeAt.clear();
    ++_sheetChanges;
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    std::vector<std::string> unused;
    // A count of 1 is the cache's own reference. A frame stored under two names has at least 2 and
    // is kept. Names are collected first because removing erases from the map being walked.
    for (auto& [name, frame] : _frames)
        if (frame->getReferenceCount() == 1)
            unused.push_back(name);
    for (const std::string& name : unused)
        removeSpriteFrameByName(name);
    // Must follow the removals, since removeSpriteFrameByName takes the name out of this set.
    _droppedAsUnused.insert(unused.begin(), unused.end());
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    if (name.empty())
        return;
    // Done even when no frame is stored: removing an already dropped name on purpose also stops it
    // from being read again from its sheet.
    _droppedAsUnused.erase(name);
    std::string key = name;
    if (!_frames.count(key)) {
        auto alias = _aliases.find(name);
        if (alias == _aliases.end())
            return;
        // Copied before the alias is erased. Removing by alias takes away the real frame too, so
        // its main name stops resolving as well.
        key = alias->second;
        _aliases.erase(alias);
    }
    auto it = _frames.find(key);
    if (it == _frames.end())
        return;
    it->second->release();
    _frames.erase(it);
    // The name stays in _framesOfFile, and that is how the loaded check notices the sheet is now
    // short of a frame.
    ++_sheetChanges;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    auto it = _framesOfFile.find(plist);
    if (it == _framesOfFile.end())
        return;
    // The set is moved out of the way by a copy, then the sheet's records go before its frames.
    // The names include ones that another sheet gave first, so those frames are removed too.
    std::set<std::string> names = it->second;
    _framesOfFile.erase(it);
    _filesOfSheet.erase(plist);
    for (const std::string& name : names)
        removeSpriteFrameByName(name);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture)
{
    std::vector<std::string> names;
    // getTexture may load the picture of a frame made from a file name, so this walk can do more
    // than compare pointers. Removal waits for a second loop because it erases from _frames.
    for (auto& [name, frame] : _frames)
        if (frame->getTexture() == texture)
            names.push_back(name);
    for (const std::string& name : names)
        removeSpriteFrameByName(name);
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const
{
    // A dropped name counts as present without its sheet being read here; the reading is left to
    // getSpriteFrameByName.
    if (_frames.count(name) || _droppedAsUnused.count(name))
        return true;
    auto alias = _aliases.find(name);
    return alias != _aliases.end() && _frames.count(alias->second) > 0;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name)
{
    auto it = _frames.find(name);
    if (it != _frames.end())
        return it->second;
    auto alias = _aliases.find(name);
    // A known alias settles the lookup: if its frame is gone the answer is null, and neither the
    // sheet nor the provider is tried.
    if (alias != _aliases.end() && !alias->second.empty()) {
        it = _frames.find(alias->second);
        return it == _frames.end() ? nullptr : it->second;
    }
    if (SpriteFrame* again = readAgainFromItsSheet(name))
        return again;
    return _missingFrameProvider ? _missingFrameProvider(name) : nullptr;
}

} // namespace cocos2d
