/*
 * Turns XML animation descriptions into CSpriteRes trees (actions, their sequences, their frames)
 * and keeps them in caches keyed by name hash. CSpriteResCache::acquire loads a file, readText
 * checks the root, and Reader descends one level per method, passing the first fault up as false.
 * Textures are acquired while the frames are read, from the cache that spriteResTextureChoice
 * names at that moment. After a good read the empty action and direction slots point to a
 * fallback, so lookups are plain indexing. buildSpriteFrameQuad turns a frame into vertices for
 * drawing.
 */
#include "common/SpriteRes.h"

#include "common/EffectTextureCache.h"
#include "platform/FileIO.h"
#include "common/Hash.h"
#include "common/MapFilePath.h"
#include "common/XMLDocment.h"
#include "render/CEffectGeometry.h"

#include "base/CCConsole.h"

#include <cmath>
#include <cstring>

const char* const kScaledSpriteFile = "battlesprite/army_17.txt";

namespace {

constexpr unsigned kGlNearest = 9728;
// Clamp (GL_CLAMP); the engine samples it as clamp to edge.
constexpr unsigned kGlClamp = 10496;
constexpr const char* kPictureFolder = "battlesprite/picture";
constexpr const char* kBlackMask = "battlesprite/black.jpg";
// Coordinates beyond this are malformed: nothing on the map lies that far.
constexpr float kMaxCoordinate = 1.0e6f;

// The position in this table is the animation id, so reordering it changes the meaning of stored
// ids. "stand" must stay first, because readText uses slot 0 as the fallback for missing actions.
const char* const kAnimationNames[kSpriteAnimationCount] = {
    "stand",   "run",     "action", "victory", "encourage", "hurt",   "tumble", "dead",
    "attack0", "attack1", "skill0", "skill1",  "skill2",    "skill3", "skill4", "skill5",
    "skill6",  "skill7",  "skill8", "skill9",  "keep0",     "keep1",  "keep2",  "keep3"};

CEffectTextureCache* cacheOfSet(std::int32_t set)
{
    return set == 0   ? CEffectTextureCache::getBattleMapCache()
           : set == 1 ? CEffectTextureCache::getBigMapCache()
                      : CEffectTextureCache::getCitySceneCache();
}

// One reading pass; the first fault stops it with its reason.
struct Reader {
    const char* source;
    bool withTextures;
    bool scaled;
    std::string why;

    // Keeps the first reason and always answers false, so a caller can write "return fail(...)".
    bool fail(const char* reason)
    {
        if (why.empty())
            why = reason;
        return false;
    }

    bool number(const CXMLNode& node, const char* name, float& out)
    {
        // A missing attribute reads as 0 and passes. NaN needs the isfinite test, since comparing
        // it with the limit would be false and let it through.
        out = node.attributeFloat(name, 0.0f);
        if (!std::isfinite(out) || std::fabs(out) > kMaxCoordinate)
            return fail("a number out of range");
        return true;
    }

    bool frame(const CXMLNode& node, std::int32_t set, SpriteFrame& f)
    {
        // Only the frame's own rectangle grows, so w="80" becomes 100; the texture coordinates
        // keep their values. The sequence's size and anchor are not scaled either, so the factor
        // shows only in files of version 4 and later.
        const float scale = scaled ? 1.25f : 1.0f;
        f.x = static_cast<float>(node.attributeInt("x", 0)) * scale;
        f.y = static_cast<float>(node.attributeInt("y", 0)) * scale;
        f.w = static_cast<float>(node.attributeInt("w", 0)) * scale;
        f.h = static_cast<float>(node.attributeInt("h", 0)) * scale;
        if (!number(node, "l", f.l) || !number(node, "t", f.t) || !number(node, "r", f.r) || !number(node, "b", f.b))
            return false;
        const char* name = node.attribute("texture");
        // The mask name below drops the last four characters, so the name must have at least that
        // many.
        if (name == nullptr || std::strlen(name) < 4)
            return fail("a frame picture name shorter than four characters");
        std::string path;
        if (!buildMapFilePath(kPictureFolder, name, source, path))
            return fail("a frame picture outside the sprite pictures");
        // The name has been checked by now, so a description can be validated without touching the
        // texture caches.
        if (!withTextures)
            return true;
        CEffectTextureCache* cache = cacheOfSet(set);
        f.texture = cache->acquire(path.c_str(), kGlNearest, kGlClamp);
        // Cuts the dot and a three-letter extension: "knight.png" takes the mask "knight_a.jpg". A
        // four-letter extension would leave its dot behind, so "knight.jpeg" would look for
        // "knight._a.jpg".
        const std::string mask = path.substr(0, path.size() - 4) + "_a.jpg";
        f.alphaTexture =
            cache->acquire(resourceFileExists(mask.c_str()) ? mask.c_str() : kBlackMask, kGlNearest, kGlClamp);
        return true;
    }

    bool sequence(const CXMLNode& node, CSpriteSequenceRes& seq)
    {
        // Stored with the sequence because the global choice may be different when the textures
        // are released, and each must go back to the cache it came from.
        seq.textureSet = spriteResTextureChoice();
        if (!number(node, "width", seq.width) || !number(node, "height", seq.height) ||
            !number(node, "anchorx", seq.anchorX) || !number(node, "anchory", seq.anchorY))
            return false;
        for (CXMLNode f = node.firstChild("frame"); !f.isNull(); f = f.nextSiblingNamed("frame")) {
            // Tested before adding, so 512 frames pass and the 513th is a fault.
            if (seq.frames.size() >= static_cast<std::size_t>(CSpriteRes::kMaxFrames))
                return fail("too many frames in a sequence");
            seq.frames.emplace_back();
            if (!frame(f, seq.textureSet, seq.frames.back()))
                return false;
        }
        return true;
    }

    bool action(const CXMLNode& node, CSpriteAction& a)
    {
        const char* name = node.attribute("name");
        // An unknown or missing name is no fault: the action is still read, checked and kept in
        // actionList, but with id -1 it gets no slot in actions.
        a.id = name ? spriteAnimationId(name) : -1;
        if (!number(node, "speed", a.speed))
            return false;
        int direction = 0;
        for (CXMLNode s = node.firstChild("sequence"); !s.isNull(); s = s.nextSiblingNamed("sequence")) {
            if (direction >= CSpriteRes::kMaxSequences)
                return fail("more than four sequences in an action");
            auto seq = std::make_unique<CSpriteSequenceRes>();
            if (!sequence(s, *seq))
                return false;
            // Directions follow file order. The array holds plain pointers into objects owned by
            // sequenceList; they stay valid when that vector grows, because only the unique_ptrs
            // move.
            a.sequences[static_cast<std::size_t>(direction++)] = seq.get();
            a.sequenceList.push_back(std::move(seq));
        }
        if (a.sequenceList.empty())
            return fail("an action without a sequence");
        // With two sequences in the file, directions 2 and 3 both show the first one.
        for (CSpriteSequenceRes*& seq : a.sequences)
            if (seq == nullptr)
                seq = a.sequenceList.front().get();
        return true;
    }
};

// Textures already taken when a later fault empties the resource go back.
void releaseFrameTextures(const CSpriteAction& action)
{
    for (const auto& seq : action.sequenceList) {
        CEffectTextureCache* cache = cacheOfSet(seq->textureSet);
        for (const SpriteFrame& f : seq->frames)
            if (f.texture)
                cache->release(f.texture);
    }
}

} // namespace

int spriteAnimationId(const char* name)
{
    if (name == nullptr)
        return -1;
    for (int i = 0; i < kSpriteAnimationCount; ++i)
        if (std::strcmp(name, kAnimationNames[i]) == 0)
            return i;
    return -1;
}

const CSpriteSequenceRes* CSpriteAction::sequence(int direction) const
{
    if (sequenceList.empty())
        return nullptr;
    if (direction < 0 || direction >= CSpriteRes::kMaxSequences)
        direction = 0;
    return sequences[static_cast<std::size_t>(direction)];
}

// Frees the description without giving textures back, so releaseTextures has to run first when the
// frames hold some; their pointers are lost here. nameKey, stamp and fightPoses keep their values.
void CSpriteRes::clear()
{
    actions.fill(nullptr);
    actionList.clear();
    width = height = anchorX = anchorY = 0;
    version = 0;
}

bool CSpriteRes::readText(const std::string& text, const char* source, bool withTextures)
{
    clear();
    if (!source)
        source = "(sprite)";
    CXMLDocment document(text.c_str(), 0, source);
    CXMLNode root = document.firstElement("sprite");
    if (!document.loaded() || root.isNull()) {
        cocos2d::log("%s: not an animation description (no \"sprite\")", source);
        return false;
    }
    // The scaled file is recognised by an exact match of its path, so another spelling or letter
    // case is read unscaled.
    Reader reader{source, withTextures, std::strcmp(source, kScaledSpriteFile) == 0, {}};
    version = root.attributeInt("version", 0);
    // The chain stops at the first bad number, and ok then keeps the action loop from starting.
    bool ok = reader.number(root, "width", width) && reader.number(root, "height", height) &&
              reader.number(root, "anchorx", anchorX) && reader.number(root, "anchory", anchorY);
    for (CXMLNode node = root.firstChild("action"); ok && !node.isNull(); node = node.nextSiblingNamed("action")) {
        if (actionList.size() >= static_cast<std::size_t>(kMaxActions)) {
            ok = reader.fail("too many actions");
            break;
        }
        auto a = std::make_unique<CSpriteAction>();
        ok = reader.action(node, *a);
        if (!ok) {
            // The faulty action is not in actionList yet, so releaseTextures below would not reach
            // the sequences it has finished.
            releaseFrameTextures(*a);
            break;
        }
        // When two actions share a name the later one takes the slot. The earlier one stays in
        // actionList, so its textures are still released with the rest.
        if (a->id >= 0)
            actions[static_cast<std::size_t>(a->id)] = a.get();
        actionList.push_back(std::move(a));
    }
    // Without "stand" there is nothing to fill the gaps with. A description with no action at all
    // passes and gives an empty resource.
    if (ok && actions[0] == nullptr && !actionList.empty())
        ok = reader.fail("no stand animation");
    if (!ok) {
        cocos2d::log("%s: %s; the animation is left empty", source, reader.why.c_str());
        // Must come before clear, which deletes the list of frames that this walks.
        if (withTextures)
            releaseTextures();
        clear();
        return false;
    }
    // In a file with only "stand" and "run", action(8) answers stand. These are shared pointers to
    // one object, not copies, so a rate set through one id shows under the others.
    for (CSpriteAction*& a : actions)
        if (a == nullptr)
            a = actions[0];
    return true;
}

bool CSpriteRes::load(const char* fileName)
{
    clear();
    const std::string text = readResourceText(fileName);
    // An existing but empty file is treated like a missing one.
    if (text.empty()) {
        cocos2d::log("%s: the animation description is missing", fileName);
        return false;
    }
    return readText(text, fileName, true);
}

const CSpriteAction* CSpriteRes::action(int id) const
{
    if (id < 0 || id >= kSpriteAnimationCount)
        return nullptr;
    return actions[static_cast<std::size_t>(id)];
}

const CSpriteSequenceRes* CSpriteRes::sequence(int actionId, int direction) const
{
    const CSpriteAction* a = action(actionId);
    return a ? a->sequence(direction) : nullptr;
}

void CSpriteRes::releaseTextures()
{
    // A texture used by several frames is released once for each, matching the acquire made per
    // frame. The second loop then clears the pointers, so a repeated call releases nothing twice.
    for (const auto& a : actionList)
        releaseFrameTextures(*a);
    for (const auto& a : actionList)
        for (const auto& seq : a->sequenceList)
            for (SpriteFrame& f : seq->frames)
                f.texture = nullptr;
}

void buildSpriteFrameQuad(const CSpriteRes& res, const CSpriteSequenceRes& sequence, const SpriteFrame& frame, float x,
                          float y, float alpha, TEffectVertex out[6])
{
    float left, top, right, bottom;
    // With the foot point at (100, 200) and a frame of x 30, y 60, w 80, h 90, the newer layout
    // gives left 70, top 140, right 150 and bottom 230. The older layout ignores those four values
    // and gives every frame of the sequence the same rectangle.
    if (res.version > 3) {
        left = x - frame.x;
        top = y - frame.y;
        right = left + frame.w;
        bottom = top + frame.h;
    } else {
        left = x - sequence.anchorX;
        top = y - sequence.anchorY;
        right = left + sequence.width;
        bottom = top + sequence.height;
    }
    buildEffectQuad({left, top, right, bottom, y / 80.0f, 1, 1, 1, alpha, frame.l, frame.t, frame.r, frame.b}, out);
}

CSpriteRes* CSpriteResCache::acquire(const char* name)
{
    if (!name || !*name)
        return nullptr;
    const std::uint32_t key = nameHash(name);
    // Uses are not counted: callers asking for the same name share one object, and a single
    // release deletes it for all of them.
    auto found = m_resources.find(key);
    if (found != m_resources.end())
        return found->second.get();
    // The key folds "/" and "\\" together; the file is read by its "/" form.
    std::string path(name);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    auto res = std::make_unique<CSpriteRes>();
    // The result is ignored on purpose: the empty resource is cached too, so a missing file is not
    // read and logged again at each request.
    res->load(path.c_str());
    res->nameKey = key;
    // The object lives behind a unique_ptr, so this pointer survives later insertions and ends
    // with release or clear.
    CSpriteRes* kept = res.get();
    m_resources[key] = std::move(res);
    return kept;
}

void CSpriteResCache::release(CSpriteRes* res)
{
    if (res == nullptr)
        return;
    // res must still be alive, since its key is read here. Comparing the pointer as well leaves
    // alone a resource of the same name that belongs to another cache.
    auto it = m_resources.find(res->nameKey);
    if (it == m_resources.end() || it->second.get() != res)
        return;
    res->releaseTextures();
    m_resources.erase(it);
}

void CSpriteResCache::clear()
{
    m_resources.clear();
}

CSpriteResCache* getBattleSpriteResCache()
{
    static CSpriteResCache cache;
    return &cache;
}

CSpriteResCache* getSpriteResCache()
{
    static CSpriteResCache cache;
    return &cache;
}

// This and the next two functions accept a null cache and then do nothing; this one answers null.
CSpriteRes* acquireSpriteRes(CSpriteResCache* cache, const char* name)
{
    return cache ? cache->acquire(name) : nullptr;
}

void releaseSpriteRes(CSpriteResCache* cache, CSpriteRes* res)
{
    if (cache)
        cache->release(res);
}

void clearSpriteResCache(CSpriteResCache* cache)
{
    if (cache)
        cache->clear();
}

// Returned by reference so that callers can assign it. It is one plain variable for the whole
// process, so loads that change it must not overlap on different threads.
std::int32_t& spriteResTextureChoice()
{
    static std::int32_t choice = 0;
    return choice;
}
