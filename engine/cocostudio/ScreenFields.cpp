#include "cocostudio/ScreenFields.h"

#include <cmath>
#include <cstring>

#include "2d/CCSpriteFrameCache.h"
#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"
#include "platform/SafeRelativePath.h"

namespace cocostudio::screenfile {

namespace {

const char* typeName(const rapidjson::Value& value)
{
    if (value.IsNull())
        return "null";
    if (value.IsBool())
        return "a boolean";
    if (value.IsNumber())
        return "a number";
    if (value.IsString())
        return "a string";
    if (value.IsArray())
        return "an array";
    return "an object";
}

std::string range(float min, float max)
{
    return std::to_string(min) + " to " + std::to_string(max);
}

} // namespace

std::string JsonPath::describe(const char* key) const
{
    std::string out;
    for (const std::string& segment : _segments) {
        if (!out.empty() && segment.front() != '[')
            out += '.';
        out += segment;
    }
    if (key != nullptr) {
        if (!out.empty())
            out += '.';
        out += key;
    }
    return out.empty() ? "(top)" : out;
}

void JsonPath::fail(const char* key, const std::string& message) const
{
    throw ScreenFileError(describe(key) + ": " + message);
}

Fields::Fields(const rapidjson::Value& object, JsonPath& path) : _object(object), _path(path)
{
    if (!object.IsObject())
        path.fail(nullptr, std::string("expected an object, found ") + typeName(object));
}

const rapidjson::Value* Fields::member(const char* key) const
{
    auto it = _object.FindMember(key);
    return it == _object.MemberEnd() ? nullptr : &it->value;
}

bool Fields::has(const char* key) const
{
    return member(key) != nullptr;
}

std::optional<bool> Fields::boolean(const char* key) const
{
    const rapidjson::Value* value = member(key);
    if (value == nullptr)
        return std::nullopt;
    if (!value->IsBool())
        fail(key, std::string("expected true or false, found ") + typeName(*value));
    return value->GetBool();
}

std::optional<int> Fields::integer(const char* key, int min, int max) const
{
    const rapidjson::Value* value = member(key);
    if (value == nullptr)
        return std::nullopt;
    if (!value->IsInt())
        fail(key, std::string("expected a whole number, found ") + typeName(*value));
    int n = value->GetInt();
    if (n < min || n > max)
        fail(key, std::to_string(n) + " is outside " + std::to_string(min) + " to " + std::to_string(max));
    return n;
}

std::vector<float> Fields::numbers(const char* key, const rapidjson::Value& value, size_t count, float min,
                                   float max) const
{
    if (!value.IsArray() || value.Size() != count)
        fail(key, "expected " + std::to_string(count) + " numbers, found " + typeName(value));
    std::vector<float> out;
    out.reserve(count);
    for (const auto& item : value.GetArray()) {
        if (!item.IsNumber())
            fail(key, std::string("expected numbers, found ") + typeName(item));
        double d = item.GetDouble();
        if (!std::isfinite(d) || d < min || d > max)
            fail(key, "a value is outside " + range(min, max));
        out.push_back(static_cast<float>(d));
    }
    return out;
}

std::optional<float> Fields::number(const char* key, float min, float max) const
{
    const rapidjson::Value* value = member(key);
    if (value == nullptr)
        return std::nullopt;
    if (!value->IsNumber())
        fail(key, std::string("expected a number, found ") + typeName(*value));
    double d = value->GetDouble();
    if (!std::isfinite(d) || d < min || d > max)
        fail(key, "the value is outside " + range(min, max));
    return static_cast<float>(d);
}

std::optional<std::string> Fields::string(const char* key) const
{
    const rapidjson::Value* value = member(key);
    if (value == nullptr)
        return std::nullopt;
    if (!value->IsString())
        fail(key, std::string("expected a string, found ") + typeName(*value));
    return std::string(value->GetString(), value->GetStringLength());
}

std::optional<std::string> Fields::dataPath(const char* key) const
{
    auto text = string(key);
    if (text && !cocos2d::isSafeRelativePath(*text))
        fail(key, "\"" + *text + "\" is not a relative path inside the data");
    return text;
}

std::optional<cocos2d::Vec2> Fields::vec2(const char* key, float min, float max) const
{
    const rapidjson::Value* value = member(key);
    if (value == nullptr)
        return std::nullopt;
    auto v = numbers(key, *value, 2, min, max);
    return cocos2d::Vec2(v[0], v[1]);
}

std::optional<cocos2d::Size> Fields::size(const char* key) const
{
    auto v = vec2(key, 0.f, kMaxExtent);
    if (!v)
        return std::nullopt;
    return cocos2d::Size(v->x, v->y);
}

std::optional<cocos2d::Vec2> Fields::scale(const char* key) const
{
    const rapidjson::Value* value = member(key);
    if (value == nullptr)
        return std::nullopt;
    if (value->IsNumber()) {
        float s = *number(key, -kMaxScale, kMaxScale);
        return cocos2d::Vec2(s, s);
    }
    return vec2(key, -kMaxScale, kMaxScale);
}

std::optional<cocos2d::Color3B> Fields::color3(const char* key) const
{
    const rapidjson::Value* value = member(key);
    if (value == nullptr)
        return std::nullopt;
    auto v = numbers(key, *value, 3, 0.f, 255.f);
    return cocos2d::Color3B(static_cast<GLubyte>(v[0]), static_cast<GLubyte>(v[1]), static_cast<GLubyte>(v[2]));
}

std::optional<cocos2d::Color4B> Fields::color4(const char* key) const
{
    const rapidjson::Value* value = member(key);
    if (value == nullptr)
        return std::nullopt;
    // Three channels mean an opaque colour.
    size_t count = value->IsArray() && value->Size() == 3 ? 3 : 4;
    auto v = numbers(key, *value, count, 0.f, 255.f);
    return cocos2d::Color4B(static_cast<GLubyte>(v[0]), static_cast<GLubyte>(v[1]), static_cast<GLubyte>(v[2]),
                            count == 4 ? static_cast<GLubyte>(v[3]) : 255);
}

std::optional<cocos2d::Rect> Fields::rect(const char* key) const
{
    const rapidjson::Value* value = member(key);
    if (value == nullptr)
        return std::nullopt;
    auto v = numbers(key, *value, 4, 0.f, kMaxExtent);
    return cocos2d::Rect(v[0], v[1], v[2], v[3]);
}

std::optional<TextureRef> Fields::texture(const char* key) const
{
    const rapidjson::Value* value = member(key);
    if (value == nullptr)
        return std::nullopt;
    // A bare string is a picture file.
    if (value->IsString())
        return TextureRef{*dataPath(key), cocos2d::ui::Widget::TextureResType::LOCAL};
    _path.push(key);
    TextureRef ref = resolveTexture(Fields(*value, _path));
    _path.pop();
    return ref;
}

std::optional<int> Fields::choice(const char* key, std::initializer_list<const char*> names) const
{
    auto text = string(key);
    if (!text)
        return std::nullopt;
    int index = 0;
    std::string known;
    for (const char* name : names) {
        if (*text == name)
            return index;
        if (index++ != 0)
            known += ", ";
        known += name;
    }
    fail(key, "\"" + *text + "\" is not one of " + known);
}

const rapidjson::Value* Fields::array(const char* key) const
{
    const rapidjson::Value* value = member(key);
    if (value != nullptr && !value->IsArray())
        fail(key, std::string("expected an array, found ") + typeName(*value));
    return value;
}

const rapidjson::Value* Fields::object(const char* key) const
{
    const rapidjson::Value* value = member(key);
    if (value != nullptr && !value->IsObject())
        fail(key, std::string("expected an object, found ") + typeName(*value));
    return value;
}

TextureRef resolveTexture(const Fields& ref)
{
    auto file = ref.dataPath("file");
    auto frame = ref.string("frame");
    auto plist = ref.dataPath("plist");
    if (file.has_value() == frame.has_value())
        ref.fail(nullptr, "a picture names either a file or a frame");
    if (file) {
        if (plist)
            ref.fail("plist", "a sheet goes with a frame, not a file");
        return {*file, cocos2d::ui::Widget::TextureResType::LOCAL};
    }
    if (frame->empty())
        ref.fail("frame", "the frame name is empty");
    if (plist) {
        auto* cache = cocos2d::SpriteFrameCache::getInstance();
        if (!cache->isSpriteFramesWithFileLoaded(*plist)) {
            if (cocos2d::FileUtils::getInstance()->isFileExist(*plist))
                cache->addSpriteFramesWithFile(*plist);
            else
                cocos2d::log("screen file: no sheet \"%s\"", plist->c_str());
        }
    }
    return {*frame, cocos2d::ui::Widget::TextureResType::PLIST};
}

} // namespace cocostudio::screenfile
