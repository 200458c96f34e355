#include "cocostudio/ScreenLoader.h"

#include <algorithm>

#include <rapidjson/error/en.h>

#include "2d/CCNode.h"
#include "base/CCConsole.h"
#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/CCComExtensionData.h"
#include "cocostudio/ScreenNodeTypes.h"
#include "platform/CCFileUtils.h"
#include "ui/UIWidget.h"

namespace cocostudio::screenfile {

namespace {

constexpr int kMaxTag = 0x7fffffff;
constexpr int kMinTag = -kMaxTag;

// Keeps the JSON path in step with the recursion on every way out, thrown errors included.
class PathSegment {
public:
    PathSegment(JsonPath& path, const std::string& segment) : _path(path) { _path.push(segment); }
    PathSegment(JsonPath& path, size_t index) : _path(path) { _path.pushIndex(index); }
    ~PathSegment() { _path.pop(); }
    PathSegment(const PathSegment&) = delete;
    PathSegment& operator=(const PathSegment&) = delete;

private:
    JsonPath& _path;
};

void readWidgetCommon(cocos2d::ui::Widget* widget, const Fields& f)
{
    if (auto v = f.boolean("ignoreSize"))
        widget->ignoreContentAdaptWithSize(*v);
    // A size given in the file is the widget's own unless the file says it adapts to its picture.
    else if (f.has("size"))
        widget->ignoreContentAdaptWithSize(false);
    if (auto v = f.boolean("touchEnabled"))
        widget->setTouchEnabled(*v);
    if (auto v = f.boolean("enabled"))
        widget->setEnabled(*v);
    if (auto v = f.boolean("swallowTouches"))
        widget->setSwallowTouches(*v);
    if (auto v = f.vec2("positionPercent", -kMaxScale, kMaxScale)) {
        widget->setPositionPercent(*v);
        widget->setPositionType(cocos2d::ui::Widget::PositionType::PERCENT);
    }
    if (auto v = f.vec2("sizePercent", 0.f, kMaxScale)) {
        widget->setSizePercent(*v);
        widget->setSizeType(cocos2d::ui::Widget::SizeType::PERCENT);
    }
}

void readNodeCommon(cocos2d::Node* node, const Fields& f)
{
    auto* widget = dynamic_cast<cocos2d::ui::Widget*>(node);
    if (widget != nullptr)
        readWidgetCommon(widget, f);
    if (auto v = f.string("name"))
        node->setName(*v);
    int tag = f.integer("tag", kMinTag, kMaxTag).value_or(node->getTag());
    node->setTag(tag);
    if (auto v = f.size("size"))
        node->setContentSize(*v);
    if (auto v = f.vec2("anchor", -kMaxScale, kMaxScale))
        node->setAnchorPoint(*v);
    if (auto v = f.vec2("position", -kMaxExtent, kMaxExtent))
        node->setPosition(*v);
    if (auto v = f.scale("scale"))
        node->setScale(v->x, v->y);
    if (auto v = f.number("rotation", -kMaxExtent, kMaxExtent))
        node->setRotation(*v);
    if (auto v = f.boolean("visible"))
        node->setVisible(*v);
    if (auto v = f.color3("color"))
        node->setColor(*v);
    if (auto v = f.integer("opacity", 0, 255))
        node->setOpacity(static_cast<GLubyte>(*v));
    if (auto v = f.integer("zOrder", kMinTag, kMaxTag))
        node->setLocalZOrder(*v);

    // Every node of a file carries its extension data, so tree walks that stop at nodes without it (those
    // made in code) see the whole loaded tree.
    auto* data = dynamic_cast<ComExtensionData*>(node->getComponent(ComExtensionData::COMPONENT_NAME));
    if (data == nullptr) {
        data = ComExtensionData::create();
        node->addComponent(data);
    }
    if (auto v = f.string("custom"))
        data->setCustomProperty(*v);
    data->setActionTag(f.integer("actionTag", kMinTag, kMaxTag).value_or(tag));
}

} // namespace

std::string screenFilePath(const std::string& screenName)
{
    static const std::string kStudio = ".csb";
    if (screenName.size() > kStudio.size() &&
        screenName.compare(screenName.size() - kStudio.size(), kStudio.size(), kStudio) == 0)
        return screenName.substr(0, screenName.size() - kStudio.size()) + ".json";
    return screenName;
}

bool readScreenFile(const std::string& screenName, std::string& text)
{
    const std::string file = screenFilePath(screenName);
    auto* files = cocos2d::FileUtils::getInstance();
    if (file.empty() || files->fullPathForFilename(file).empty()) {
        cocos2d::logWarning("CSLoader: screen file %s not found (looked for %s)", screenName.c_str(), file.c_str());
        return false;
    }
    // Something that is there but no plain file (a folder, a pipe) is refused by the reader, which says why.
    if (!files->isFileExist(file)) {
        files->getStringFromFile(file);
        return false;
    }
    text = files->getStringFromFile(file);
    if (text.size() > kMaxFileBytes) {
        cocos2d::log("CSLoader: screen file %s is larger than %zu bytes", screenName.c_str(), kMaxFileBytes);
        return false;
    }
    return true;
}

void parseScreenText(const std::string& text, rapidjson::Document& document)
{
    JsonPath top;
    if (text.size() > kMaxFileBytes)
        top.fail(nullptr, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
    // Iterative parsing: nesting in the text cannot run the parser out of stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        top.fail(nullptr, std::string("not JSON at byte ") + std::to_string(document.GetErrorOffset()) + ": " +
                              rapidjson::GetParseError_En(document.GetParseError()));
    }
    Fields head(document, top);
    auto version = head.integer("version", kMinTag, kMaxTag);
    if (!version)
        top.fail("version", "missing");
    if (*version != kFormatVersion)
        top.fail("version", "version " + std::to_string(*version) + " is not supported");
}

NodeLoader::NodeLoader(const std::string& screenName)
{
    _openFiles.push_back(screenName);
}

cocos2d::Node* NodeLoader::loadRoot(const rapidjson::Document& document)
{
    Fields head(document, _path);
    if (head.object("root") == nullptr)
        _path.fail("root", "missing");
    PathSegment segment(_path, "root");
    return readNode(document["root"]);
}

cocos2d::Node* NodeLoader::readNode(const rapidjson::Value& json)
{
    if (++_nodes > kMaxNodes)
        _path.fail(nullptr, "more than " + std::to_string(kMaxNodes) + " nodes");
    if (_depth >= kMaxDepth)
        _path.fail(nullptr, "nodes nested deeper than " + std::to_string(kMaxDepth));
    Fields fields(json, _path);
    auto type = fields.string("type");
    if (!type)
        fields.fail("type", "missing");
    const NodeType* nodeType = findNodeType(*type);
    if (nodeType == nullptr)
        fields.fail("type", "unknown node type \"" + *type + "\"");
    ++_depth;
    cocos2d::Node* node = nodeType->make(fields, *this);
    if (node == nullptr)
        fields.fail("type", "could not make a " + *type);
    readNodeCommon(node, fields);
    readChildren(node, fields);
    --_depth;
    return node;
}

void NodeLoader::readChildren(cocos2d::Node* node, const Fields& fields)
{
    const rapidjson::Value* children = fields.array("children");
    if (children == nullptr)
        return;
    PathSegment segment(_path, "children");
    // Checked before any child is made, so a huge list fails at once.
    if (_nodes + static_cast<int64_t>(children->Size()) > kMaxNodes)
        _path.fail(nullptr, std::to_string(children->Size()) + " children pass the limit of " +
                                std::to_string(kMaxNodes) + " nodes");
    for (rapidjson::SizeType i = 0; i < children->Size(); ++i) {
        PathSegment item(_path, i);
        cocos2d::Node* child = readNode((*children)[i]);
        node->addChild(child, child->getLocalZOrder());
    }
}

cocos2d::Node* NodeLoader::loadNested(const std::string& screenName, int actionTag)
{
    if (std::find(_openFiles.begin(), _openFiles.end(), screenName) != _openFiles.end())
        _path.fail("file", "\"" + screenName + "\" includes itself");
    std::string text;
    if (!readScreenFile(screenName, text))
        return cocos2d::Node::create();
    rapidjson::Document document;
    JsonPath outer = _path;
    _path = JsonPath();
    _openFiles.push_back(screenName);
    cocos2d::Node* root = nullptr;
    timeline::ActionTimeline* action = nullptr;
    try {
        parseScreenText(text, document);
        root = loadRoot(document);
        action = buildTimeline(document, _path);
    } catch (const ScreenFileError& e) {
        _path = outer;
        _path.fail("file", "in " + screenName + ": " + e.what());
    }
    _openFiles.pop_back();
    _path = outer;
    if (action != nullptr && !action->getTimelines().empty()) {
        action->setTag(actionTag);
        root->runAction(action);
        action->gotoFrameAndPause(0);
        _animated.push_back(root);
    }
    return root;
}

void NodeLoader::abandon()
{
    // The action manager holds each of these nodes while its animation runs, so they are still alive.
    for (cocos2d::Node* node : _animated)
        node->stopAllActions();
    _animated.clear();
}

cocos2d::Node* nodeFromText(const std::string& text, const std::string& screenName)
{
    NodeLoader loader(screenName);
    try {
        rapidjson::Document document;
        parseScreenText(text, document);
        return loader.loadRoot(document);
    } catch (const ScreenFileError& e) {
        cocos2d::log("CSLoader: screen file %s: %s", screenName.c_str(), e.what());
    } catch (const std::exception& e) {
        cocos2d::logWarning("CSLoader: screen file %s could not be loaded: %s", screenName.c_str(), e.what());
    }
    loader.abandon();
    return nullptr;
}

timeline::ActionTimeline* timelineFromText(const std::string& text, const std::string& screenName)
{
    try {
        rapidjson::Document document;
        parseScreenText(text, document);
        JsonPath path;
        return buildTimeline(document, path);
    } catch (const ScreenFileError& e) {
        cocos2d::log("CSLoader: animation of screen file %s: %s", screenName.c_str(), e.what());
    } catch (const std::exception& e) {
        cocos2d::logWarning("CSLoader: animation of screen file %s could not be loaded: %s", screenName.c_str(),
                            e.what());
    }
    return nullptr;
}

} // namespace cocostudio::screenfile
