#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CEffectTexture;
class CEffectTextureCache;

// One picture of an animation: where it lies against the unit's foot point (x, y, w, h), its rectangle in
// the texture (l, t, r, b as texture coordinates) and the texture, found by name when the resource is loaded.
struct SpriteFrame {
    float x = 0, y = 0, w = 0, h = 0;
    float l = 0, t = 0, r = 0, b = 0;
    std::string textureName;
    CEffectTexture* texture = nullptr;
};

// The frames of one facing of an action, with the picture size and anchor older files give instead of each
// frame's own rectangle.
struct SpriteSequence {
    float width = 0, height = 0, anchorx = 0, anchory = 0;
    std::vector<SpriteFrame> frames;
};

struct SpriteAction {
    int id = 0;
    float speed = 0; // frames per second
    std::vector<SpriteSequence> rows;
};

// An animation description of battlesprite/*.txt: a JSON text
//   {"version": n, "actions": [{"id": n, "speed": f, "rows": [{"width", "height", "anchorx", "anchory",
//    "frames": [{"x", "y", "w", "h", "l", "t", "r", "b", "texture"}]}]}]}
// Textures are named relative to the data folder and must lie under battlesprite/.
class CSpriteRes {
public:
    static constexpr int kMaxActions = 64;
    static constexpr int kMaxRows = 4;
    static constexpr int kMaxFrames = 256;

    // Null (with why filled) when the text is not such a description; files may come with content packs.
    static std::unique_ptr<CSpriteRes> parse(const std::string& text, std::string* why = nullptr);

    // An action by id; a missing id falls back to action 0, then null.
    const SpriteAction* action(int id) const;
    // A row of the action; a missing row falls back to row 0, then null.
    const SpriteSequence* sequence(int actionId, int row) const;

    // Takes every frame's texture from the cache (or gives them back).
    void load(CEffectTextureCache* cache);
    void unload();

    int version = 0;
    std::map<int, SpriteAction> actions;
    // Owned by the big map's drawer pool: the frame of its last use and whether it has fight poses.
    int stamp = 0;
    int fightPoses = 0;

private:
    CEffectTextureCache* m_cache = nullptr;
};

// The resources of the run by name hash: loaded on first use, kept until released.
class CSpriteResCache {
public:
    // The resource of the file, read and loaded on first use; null when it is missing or malformed.
    CSpriteRes* acquire(const char* name);
    // Unloads, deletes and forgets one resource; nothing for one the cache does not hold.
    void release(CSpriteRes* res);
    void clear();
    std::size_t size() const { return m_resources.size(); }

private:
    std::map<std::uint32_t, std::unique_ptr<CSpriteRes>> m_resources;
};

CSpriteResCache* getSpriteResCache();
CSpriteRes* acquireSpriteRes(CSpriteResCache* cache, const char* name);
void clearSpriteResCache(CSpriteResCache* cache);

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
