#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CEffectTexture;
class CEffectTextureCache;
struct TEffectVertex;

// The animation ids of the description files' action names: stand 0, run 1, action 2, victory 3, encourage 4,
// hurt 5, tumble 6, dead 7, attack0 8, attack1 9, skill0..skill9 10..19, keep0..keep3 20..23.
constexpr int kSpriteAnimationCount = 24;
// The id of an action name (exact, case-sensitive); -1 for any other name.
int spriteAnimationId(const char* name);

// One picture of an animation: where it lies against the foot point (x, y to the left and up, w, h), its
// rectangle in the texture (l, t, r, b as texture coordinates), the colour picture and its alpha mask.
struct SpriteFrame {
    float x = 0, y = 0, w = 0, h = 0;
    float l = 0, t = 0, r = 0, b = 0;
    CEffectTexture* texture = nullptr;
    CEffectTexture* alphaTexture = nullptr;
};

// The frames of one facing of an action, with the quad size and anchor that files of version 3 and older
// give instead of each frame's own rectangle.
struct CSpriteSequenceRes {
    float width = 0, height = 0, anchorX = 0, anchorY = 0;
    std::vector<::SpriteFrame> frames;
    // The texture cache the frames' pictures came from: 0 the battle map's, 1 the big map's, else the city
    // scene's.
    std::int32_t textureSet = 0;
};

struct CSpriteAction {
    // The sequence of each direction (0 up, 1 right, 2 down, 3 left); missing ones are the first.
    std::array<CSpriteSequenceRes*, 4> sequences{};
    int id = -1;
    float speed = 0; // frames per second at battle speed 1
    // Playback rate a unit last set (battle speed x speed); 30 until then.
    float rate = 30.0f;
    std::vector<std::unique_ptr<CSpriteSequenceRes>> sequenceList; // in file order

    // The sequence of a direction; the first for a direction outside 0..3; null without sequences.
    const CSpriteSequenceRes* sequence(int direction) const;
};

// An animation description of battlesprite/*.txt, an XML text:
//   <sprite version= width= height= anchorx= anchory=>
//     <action name= speed=> <sequence width= height= anchorx= anchory=> <frame x= y= w= h= l= t= r= b= texture=/>
// Pictures are named by file name inside battlesprite/picture; each takes the mask "<name>_a.jpg" beside it,
// or battlesprite/black.jpg.
class CSpriteRes {
public:
    static constexpr int kMaxSequences = 4;
    static constexpr int kMaxFrames = 512;
    static constexpr int kMaxActions = 64;

    CSpriteRes() = default;
    CSpriteRes(const CSpriteRes&) = delete;
    CSpriteRes& operator=(const CSpriteRes&) = delete;

    // Reads a description text. Malformed data (an unknown name is only skipped) leaves the resource empty,
    // logs once naming the source and answers false. Pictures are acquired only with withTextures (from the
    // cache the texture-set selector names).
    bool readText(const std::string& text, const char* source, bool withTextures);
    // Reads the file through the data folders; false (empty resource) when it cannot be read.
    bool load(const char* fileName);

    // The animation of an id; null outside 0..23 or for an empty resource. Missing ids answer stand.
    const CSpriteAction* action(int id) const;
    // The sequence of an animation for a direction; null when there is none.
    const CSpriteSequenceRes* sequence(int actionId, int direction) const;
    bool empty() const { return actionList.empty(); }

    // Drops one use of every frame's colour picture (the masks stay until their cache is cleared).
    void releaseTextures();

    std::uint32_t nameKey = 0;
    std::array<CSpriteAction*, kSpriteAnimationCount> actions{};
    std::vector<std::unique_ptr<CSpriteAction>> actionList; // in file order
    float width = 0, height = 0, anchorX = 0, anchorY = 0;
    int version = 0;
    // Owned by the big map's drawer pool: the frame of its last use and whether it has fight poses.
    int stamp = 0;
    int fightPoses = 0;

private:
    void clear();
};

// The resources of one user by name hash: loaded on first use, kept until released or cleared.
class CSpriteResCache {
public:
    // The resource of the file, loaded on first use; a file that cannot be read gives an empty resource,
    // which is kept too. Null only for a null or empty name.
    CSpriteRes* acquire(const char* name);
    // Releases the resource's pictures, deletes it and forgets it; nothing for one the cache does not hold.
    void release(CSpriteRes* res);
    // Deletes every resource without releasing pictures (their cache is emptied with them).
    void clear();
    std::size_t size() const { return m_resources.size(); }

private:
    std::map<std::uint32_t, std::unique_ptr<CSpriteRes>> m_resources;
};

// The six vertices (two triangles from the top left) of a frame drawn with its foot point at (x, y), depth
// y / 80: files of version 4 and later place it by its own rectangle, older ones by the sequence's anchor.
void buildSpriteFrameQuad(const CSpriteRes& res, const CSpriteSequenceRes& sequence, const ::SpriteFrame& frame, float x,
                          float y, float alpha, TEffectVertex out[6]);

// The battle's cache (units and effects) and the big map's; each made on first use.
CSpriteResCache* getBattleSpriteResCache();
CSpriteResCache* getSpriteResCache();
CSpriteRes* acquireSpriteRes(CSpriteResCache* cache, const char* name);
void releaseSpriteRes(CSpriteResCache* cache, CSpriteRes* res);
void clearSpriteResCache(CSpriteResCache* cache);

// The one cavalry description whose frames are drawn a quarter larger.
extern const char* const kScaledSpriteFile;

// Which texture cache the reader's textures go to: 0 the battle map's, 1 the big map's, else the city
// scene's. Loaders that change it put it back.
std::int32_t& spriteResTextureChoice();

// Sets the reader's texture cache choice for a scope and restores the old one.
class SpriteResTextureChoiceScope {
public:
    explicit SpriteResTextureChoiceScope(std::int32_t choice) : m_old(spriteResTextureChoice())
    {
        spriteResTextureChoice() = choice;
    }
    ~SpriteResTextureChoiceScope() { spriteResTextureChoice() = m_old; }
    SpriteResTextureChoiceScope(const SpriteResTextureChoiceScope&) = delete;
    SpriteResTextureChoiceScope& operator=(const SpriteResTextureChoiceScope&) = delete;

private:
    std::int32_t m_old;
};
