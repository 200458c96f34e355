#include "common/SpriteRes.h"

#include "common/EffectTextureCache.h"
#include "common/FileIO.h"
#include "common/Hash.h"

#include "base/CCConsole.h"

#include "rapidjson/document.h"

#include <cmath>

namespace {

constexpr unsigned kGlNearest = 0x2600;
constexpr unsigned kGlClampToEdge = 0x812F;

using Value = rapidjson::Value;

bool number(const Value& object, const char* key, float& out)
{
    auto it = object.FindMember(key);
    if (it == object.MemberEnd())
        return true; // a missing value keeps 0
    if (!it->value.IsNumber())
        return false;
    const double v = it->value.GetDouble();
    if (!std::isfinite(v) || std::fabs(v) > 1e6)
        return false;
    out = static_cast<float>(v);
    return true;
}

const Value* array(const Value& object, const char* key)
{
    auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsArray() ? &it->value : nullptr;
}

// Only pictures of the sprite folder: the name comes from a file that may not be ours.
bool safeTextureName(const std::string& name)
{
    return name.size() < 128 && name.rfind("battlesprite/", 0) == 0 && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

bool readFrame(const Value& v, SpriteFrame& frame)
{
    if (!v.IsObject())
        return false;
    if (!number(v, "x", frame.x) || !number(v, "y", frame.y) || !number(v, "w", frame.w) || !number(v, "h", frame.h) ||
        !number(v, "l", frame.l) || !number(v, "t", frame.t) || !number(v, "r", frame.r) || !number(v, "b", frame.b))
        return false;
    auto it = v.FindMember("texture");
    if (it == v.MemberEnd() || !it->value.IsString())
        return false;
    frame.textureName.assign(it->value.GetString(), it->value.GetStringLength());
    return safeTextureName(frame.textureName);
}

bool readSequence(const Value& v, SpriteSequence& seq)
{
    if (!v.IsObject() || !number(v, "width", seq.width) || !number(v, "height", seq.height) ||
        !number(v, "anchorx", seq.anchorx) || !number(v, "anchory", seq.anchory))
        return false;
    const Value* frames = array(v, "frames");
    if (!frames)
        return true; // a sequence without frames draws nothing
    if (frames->Size() > static_cast<unsigned>(CSpriteRes::kMaxFrames))
        return false;
    seq.frames.resize(frames->Size());
    for (unsigned i = 0; i < frames->Size(); ++i)
        if (!readFrame((*frames)[i], seq.frames[i]))
            return false;
    return true;
}

bool readAction(const Value& v, SpriteAction& action, std::string& why)
{
    if (!v.IsObject() || !v.HasMember("id") || !v["id"].IsInt()) {
        why = "an action without an integer id";
        return false;
    }
    action.id = v["id"].GetInt();
    if (!number(v, "speed", action.speed) || action.speed < 0) {
        why = "a bad speed";
        return false;
    }
    const Value* rows = array(v, "rows");
    if (!rows || rows->Empty() || rows->Size() > static_cast<unsigned>(CSpriteRes::kMaxRows)) {
        why = "an action needs 1 to 4 rows";
        return false;
    }
    action.rows.resize(rows->Size());
    for (unsigned i = 0; i < rows->Size(); ++i)
        if (!readSequence((*rows)[i], action.rows[i])) {
            why = "a malformed row or frame";
            return false;
        }
    return true;
}

} // namespace

std::unique_ptr<CSpriteRes> CSpriteRes::parse(const std::string& text, std::string* why)
{
    std::string reason;
    auto res = std::make_unique<CSpriteRes>();
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject())
        reason = "not a JSON object";
    else if (!doc.HasMember("version") || !doc["version"].IsInt())
        reason = "no integer version";
    else {
        res->version = doc["version"].GetInt();
        const Value* actions = array(doc, "actions");
        if (!actions || actions->Size() > static_cast<unsigned>(kMaxActions))
            reason = "no action list, or too many actions";
        else
            for (unsigned i = 0; i < actions->Size() && reason.empty(); ++i) {
                SpriteAction action;
                if (readAction((*actions)[i], action, reason) && !res->actions.emplace(action.id, action).second)
                    reason = "an action id given twice";
            }
    }
    if (reason.empty())
        return res;
    if (why)
        *why = reason;
    return nullptr;
}

const SpriteAction* CSpriteRes::action(int id) const
{
    auto it = actions.find(id);
    if (it == actions.end())
        it = actions.find(0);
    return it == actions.end() ? nullptr : &it->second;
}

const SpriteSequence* CSpriteRes::sequence(int actionId, int row) const
{
    const SpriteAction* a = action(actionId);
    if (!a || a->rows.empty())
        return nullptr;
    if (row < 0 || row >= static_cast<int>(a->rows.size()))
        row = 0;
    return &a->rows[static_cast<std::size_t>(row)];
}

void CSpriteRes::load(CEffectTextureCache* cache)
{
    unload();
    m_cache = cache;
    if (!cache)
        return;
    for (auto& [id, action] : actions)
        for (SpriteSequence& seq : action.rows)
            for (SpriteFrame& frame : seq.frames)
                frame.texture = cache->acquire(frame.textureName.c_str(), kGlNearest, kGlClampToEdge);
}

void CSpriteRes::unload()
{
    for (auto& [id, action] : actions)
        for (SpriteSequence& seq : action.rows)
            for (SpriteFrame& frame : seq.frames) {
                if (frame.texture && m_cache)
                    m_cache->release(frame.texture);
                frame.texture = nullptr;
            }
    m_cache = nullptr;
}

CSpriteRes* CSpriteResCache::acquire(const char* name)
{
    if (!name || !*name)
        return nullptr;
    const std::uint32_t key = nameHash(name);
    auto found = m_resources.find(key);
    if (found != m_resources.end())
        return found->second.get();
    std::string why;
    auto res = CSpriteRes::parse(readResourceText(name), &why);
    if (!res) {
        cocos2d::log("sprite resource %s: %s", name, why.c_str());
        return nullptr;
    }
    const std::int32_t choice = spriteResTextureChoice();
    res->load(choice == 0   ? CEffectTextureCache::getBattleMapCache()
              : choice == 1 ? CEffectTextureCache::getBigMapCache()
                            : CEffectTextureCache::getCitySceneCache());
    CSpriteRes* kept = res.get();
    m_resources[key] = std::move(res);
    return kept;
}

void CSpriteResCache::release(CSpriteRes* res)
{
    for (auto it = m_resources.begin(); it != m_resources.end(); ++it)
        if (it->second.get() == res) {
            res->unload();
            m_resources.erase(it);
            return;
        }
}

void CSpriteResCache::clear()
{
    for (auto& [key, res] : m_resources)
        res->unload();
    m_resources.clear();
}

CSpriteResCache* getSpriteResCache()
{
    static CSpriteResCache cache;
    return &cache;
}

CSpriteRes* acquireSpriteRes(CSpriteResCache* cache, const char* name)
{
    return cache ? cache->acquire(name) : nullptr;
}

void clearSpriteResCache(CSpriteResCache* cache)
{
    if (cache)
        cache->clear();
}

std::int32_t& spriteResTextureChoice()
{
    static std::int32_t choice = 0;
    return choice;
}
