#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "base/ccTypes.h"
#include "math/CCGeometry.h"
#include "ui/UIWidget.h"

// Typed access to the JSON of a screen file. Every fault throws ScreenFileError naming where in the file it
// is; the loader catches it, logs it with the file name and returns null, so no half-checked value is used.
namespace cocostudio::screenfile {

// Largest node size, position offset and scale the format accepts: far beyond any screen, far below overflow.
constexpr float kMaxExtent = 100000.f;
constexpr float kMaxScale = 1000.f;

class ScreenFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the reader is in the document, for error messages: "root.children[2].size".
class JsonPath {
public:
    void push(const std::string& segment) { _segments.push_back(segment); }
    void pushIndex(size_t index)
    {
        // Built by appending: g++ 12 reports a false overlap for "[" + text + "]".
        std::string segment(1, '[');
        segment.append(std::to_string(index)).push_back(']');
        _segments.push_back(std::move(segment));
    }
    void pop() { _segments.pop_back(); }
    std::string describe(const char* key = nullptr) const;
    [[noreturn]] void fail(const char* key, const std::string& message) const;

private:
    std::vector<std::string> _segments;
};

// A picture: a file, or a sheet frame name (with the sheet that holds it, loaded on first use).
struct TextureRef {
    std::string name;
    cocos2d::ui::Widget::TextureResType type = cocos2d::ui::Widget::TextureResType::LOCAL;
};

// The members of one JSON object, read by key with their type and range checked. Absent keys give nullopt.
class Fields {
public:
    Fields(const rapidjson::Value& object, JsonPath& path);

    const rapidjson::Value& json() const { return _object; }
    JsonPath& path() const { return _path; }
    bool has(const char* key) const;

    std::optional<bool> boolean(const char* key) const;
    std::optional<int> integer(const char* key, int min, int max) const;
    std::optional<float> number(const char* key, float min, float max) const;
    std::optional<std::string> string(const char* key) const;
    // A relative path inside the data folders: no leading slash, no "..", no backslash.
    std::optional<std::string> dataPath(const char* key) const;
    std::optional<cocos2d::Vec2> vec2(const char* key, float min, float max) const;
    std::optional<cocos2d::Size> size(const char* key) const;
    // One number for both axes or a pair.
    std::optional<cocos2d::Vec2> scale(const char* key) const;
    std::optional<cocos2d::Color3B> color3(const char* key) const;
    std::optional<cocos2d::Color4B> color4(const char* key) const;
    std::optional<cocos2d::Rect> rect(const char* key) const;
    std::optional<TextureRef> texture(const char* key) const;
    // The index of the member's text among the names.
    std::optional<int> choice(const char* key, std::initializer_list<const char*> names) const;
    // Null when absent; fails when present and not an array.
    const rapidjson::Value* array(const char* key) const;
    const rapidjson::Value* object(const char* key) const;

    [[noreturn]] void fail(const char* key, const std::string& message) const { _path.fail(key, message); }

private:
    const rapidjson::Value* member(const char* key) const;
    std::vector<float> numbers(const char* key, const rapidjson::Value& value, size_t count, float min,
                               float max) const;

    const rapidjson::Value& _object;
    JsonPath& _path;
};

// A picture that names a sheet loads the sheet once; a sheet that cannot be read is logged and the picture
// then shows the engine's stand-in.
TextureRef resolveTexture(const Fields& ref);

} // namespace cocostudio::screenfile
