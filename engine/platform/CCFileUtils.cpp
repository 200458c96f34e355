/*
 * Turns relative names into full paths by trying the search paths in order, and loads files as
 * strings, data or property lists. Lookups that succeed are kept in a cache, which must be emptied
 * whenever the search paths or the files on disk change. One mutex guards the cache and the path
 * lists, and the public methods take it themselves. Property lists are parsed by tinyxml2 and then
 * converted recursively into Value objects, where the first error ends the whole read.
 */
#include "platform/CCFileUtils.h"

#include <algorithm>
#include <string_view>

#include <tinyxml2.h>

#include "base/ccMacros.h"
#include "BuildPaths.h"

namespace cocos2d {

namespace {

// Made by the first getInstance and deleted by destroyInstance, after which pointers handed out
// earlier dangle.
FileUtils* s_sharedFileUtils = nullptr;

// Deep enough for any real property list; stops hostile nesting from exhausting the stack.
constexpr int kMaxPlistDepth = 64;

// "res" becomes "res/", and an empty string stays empty. File names are later appended to search
// paths directly, so the slash has to be there.
std::string withTrailingSlash(std::string path)
{
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

// Reads a property list; every error names the source and stops the read.
class PlistReader {
public:
    explicit PlistReader(std::string source) : _source(std::move(source)) {}

    // out is replaced only after the whole tree has been read, so a failed read leaves it as it
    // was.
    bool readDocument(const char* data, size_t size, ValueMap& out)
    {
        tinyxml2::XMLDocument doc;
        if (doc.Parse(data, size) != tinyxml2::XML_SUCCESS) {
            return fail(std::string("not well-formed XML: ") + (doc.ErrorStr() ? doc.ErrorStr() : "?"));
        }
        const tinyxml2::XMLElement* top = doc.RootElement();
        // The <plist> wrapper is optional: a document whose root is the <dict> itself is read too.
        if (top && std::string_view(top->Name()) == "plist") {
            top = top->FirstChildElement();
        }
        if (!top || std::string_view(top->Name()) != "dict") {
            return fail("the top element is not a dictionary");
        }
        Value root;
        if (!readValue(top, root, 0)) {
            return false;
        }
        out = std::move(root.asValueMap());
        return true;
    }

private:
    // Always returns false, so that callers can log and give up in one statement.
    bool fail(const std::string& why)
    {
        CCLOG("FileUtils: cannot read the property list %s: %s", _source.c_str(), why.c_str());
        return false;
    }

    static std::string textOf(const tinyxml2::XMLElement* element)
    {
        const char* text = element->GetText();
        // GetText gives null for an element without text, such as <string/>.
        return text ? text : "";
    }

    // Keys and values are siblings taken in pairs. For <key>a</key><true/><key>b</key><false/>,
    // the loop stands on a, reads <true/> as its value, and goes on with b.
    bool readDict(const tinyxml2::XMLElement* dict, ValueMap& out, int depth)
    {
        for (auto* child = dict->FirstChildElement(); child; child = child->NextSiblingElement()) {
            if (std::string_view(child->Name()) != "key") {
                return fail(std::string("a <") + child->Name() + "> stands where a <key> belongs (line " +
                            std::to_string(child->GetLineNum()) + ")");
            }
            const std::string key = textOf(child);
            const tinyxml2::XMLElement* valueElement = child->NextSiblingElement();
            if (!valueElement) {
                return fail("the key \"" + key + "\" has no value");
            }
            Value value;
            if (!readValue(valueElement, value, depth + 1)) {
                return false;
            }
            // If a key occurs twice, the later value wins.
            out[key] = std::move(value);
            // Moves onto the value, so that the loop's own step lands on the next key.
            child = valueElement;
        }
        return true;
    }

    bool readArray(const tinyxml2::XMLElement* array, ValueVector& out, int depth)
    {
        for (auto* child = array->FirstChildElement(); child; child = child->NextSiblingElement()) {
            Value value;
            if (!readValue(child, value, depth + 1)) {
                return false;
            }
            out.push_back(std::move(value));
        }
        return true;
    }

    bool readValue(const tinyxml2::XMLElement* element, Value& out, int depth)
    {
        // The top dictionary has depth 0 and each container adds one, so a value at depth 64 is
        // still read and one at 65 fails the document.
        if (depth > kMaxPlistDepth) {
            return fail("nested deeper than " + std::to_string(kMaxPlistDepth) + " levels");
        }
        const std::string_view name = element->Name();
        if (name == "dict") {
            ValueMap map;
            if (!readDict(element, map, depth)) {
                return false;
            }
            out = Value(std::move(map));
        } else if (name == "array") {
            ValueVector vec;
            if (!readArray(element, vec, depth)) {
                return false;
            }
            out = Value(std::move(vec));
        } else if (name == "string" || name == "date" || name == "data") {
            out = Value(textOf(element));
        } else if (name == "integer") {
            // The text goes through a string Value, which leaves the parsing of the number to
            // Value's own conversion.
            out = Value(Value(textOf(element)).asInt());
        } else if (name == "real") {
            out = Value(Value(textOf(element)).asDouble());
        } else if (name == "true") {
            out = Value(true);
        } else if (name == "false") {
            out = Value(false);
        } else {
            return fail("unknown element <" + std::string(name) + "> (line " +
                        std::to_string(element->GetLineNum()) + ")");
        }
        return true;
    }

    std::string _source;
};

} // namespace

// ---- the instance -----------------------------------------------------------------------------------------

FileUtils* FileUtils::getInstance()
{
    if (!s_sharedFileUtils) {
        s_sharedFileUtils = new FileUtils();
        s_sharedFileUtils->init();
    }
    return s_sharedFileUtils;
}

void FileUtils::destroyInstance()
{
    delete s_sharedFileUtils;
    s_sharedFileUtils = nullptr;
}

FileUtils::FileUtils() = default;

FileUtils::~FileUtils() = default;

bool FileUtils::init()
{
    // The root must be set first, because setSearchPaths puts it in front of relative entries.
    setDefaultResourceRootPath(VARKELM_DATA_DIR);
    // The game adds "res" at launch; the data root itself stays searched too.
    setSearchPaths({"", "res"});
    return true;
}

// ---- search paths -----------------------------------------------------------------------------------------

void FileUtils::setDefaultResourceRootPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string root = withTrailingSlash(path.empty() ? std::string("./") : path);
    // An unchanged root keeps the cached lookups.
    if (root == _defaultResRootPath) {
        return;
    }
    _defaultResRootPath = root;
    _fullPathCache.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _fullPathCache.clear();
    _searchPathArray.clear();
    _originalSearchPaths.clear();
    for (const auto& original : searchPaths) {
        // With the root "/data/", the entries "" and "res" become "/data/" and "/data/res/".
        // Duplicates are found on this full form, so "res" and "res/" count as one and the first
        // keeps its place.
        std::string full = isAbsolutePath(original) ? original : _defaultResRootPath + original;
        full = withTrailingSlash(full);
        if (std::find(_searchPathArray.begin(), _searchPathArray.end(), full) != _searchPathArray.end()) {
            continue;
        }
        if (!isFolder(full)) {
            CCLOG("FileUtils: the search path %s is not a folder; nothing will be found there", full.c_str());
        }
        _originalSearchPaths.push_back(original);
        _searchPathArray.push_back(full);
    }
    // The root is always searched, in last place if the list did not name it.
    if (std::find(_searchPathArray.begin(), _searchPathArray.end(), _defaultResRootPath) == _searchPathArray.end()) {
        _searchPathArray.push_back(_defaultResRootPath);
    }
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string full = withTrailingSlash(isAbsolutePath(path) ? path : _defaultResRootPath + path);
    auto existing = std::find(_searchPathArray.begin(), _searchPathArray.end(), full);
    if (existing != _searchPathArray.end()) {
        // A path already listed keeps its place when added at the back; added in front, it is
        // taken out and put first.
        if (!front) {
            return;
        }
        _searchPathArray.erase(existing);
        auto original = std::find(_originalSearchPaths.begin(), _originalSearchPaths.end(), path);
        if (original != _originalSearchPaths.end()) {
            _originalSearchPaths.erase(original);
        }
    } else if (!isFolder(full)) {
        CCLOG("FileUtils: the search path %s is not a folder; nothing will be found there", full.c_str());
    }
    if (front) {
        _originalSearchPaths.insert(_originalSearchPaths.begin(), path);
        _searchPathArray.insert(_searchPathArray.begin(), full);
    } else {
        _originalSearchPaths.push_back(path);
        _searchPathArray.push_back(full);
    }
    // A path in front can hide what was found before.
    _fullPathCache.clear();
}

// Locks _mutex, which is not recursive, so code already holding it must clear the cache directly,
// as addSearchPath does.
void FileUtils::purgeCachedEntries()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _fullPathCache.clear();
}

std::string FileUtils::lookupFullPath(const std::string& filename) const
{
    if (filename.empty()) {
        return {};
    }
    // Absolute names are returned without asking whether they exist.
    if (isAbsolutePath(filename)) {
        return filename;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    auto cached = _fullPathCache.find(filename);
    if (cached != _fullPathCache.end()) {
        return cached->second;
    }
    // The first search path holding the name wins. Only hits are cached, so a file that appears
    // later is found without a purge.
    for (const auto& searchPath : _searchPathArray) {
        std::string candidate = searchPath + filename;
        if (entryExists(candidate)) {
            _fullPathCache.emplace(filename, candidate);
            return candidate;
        }
    }
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    std::string full = lookupFullPath(filename);
    if (full.empty() && !filename.empty() && isPopupNotify()) {
        CCLOG("FileUtils: no file named %s in any search path", filename.c_str());
    }
    return full;
}

// ---- reading ----------------------------------------------------------------------------------------------

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    std::string fullPath;
    std::vector<char> bytes;
    if (!readFile(filename, fullPath, bytes)) {
        return {};
    }
    // Built from the byte range, so zero bytes inside the file are kept.
    return std::string(bytes.begin(), bytes.end());
}

Data FileUtils::getDataFromFile(const std::string& filename) const
{
    std::string fullPath;
    std::vector<char> bytes;
    Data data;
    if (readFile(filename, fullPath, bytes)) {
        data.copy(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<ssize_t>(bytes.size()));
    }
    return data;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const
{
    std::string fullPath;
    std::vector<char> bytes;
    ValueMap out;
    if (readFile(filename, fullPath, bytes)) {
        // The full path goes to the reader so that its error messages name the file. If parsing
        // fails, out stays empty.
        PlistReader(fullPath).readDocument(bytes.data(), bytes.size(), out);
    }
    return out;
}

ValueMap FileUtils::getValueMapFromData(const char* filedata, int filesize) const
{
    ValueMap out;
    // Must come before the cast below, where a negative size would turn into a huge one.
    if (!filedata || filesize <= 0) {
        CCLOG("FileUtils: cannot read a property list from empty data");
        return out;
    }
    PlistReader("in memory").readDocument(filedata, static_cast<size_t>(filesize), out);
    return out;
}

} // namespace cocos2d
