#include "cocostudio/ScreenNodeTypes.h"

#include <cstring>

#include "2d/CCLayer.h"
#include "2d/CCNode.h"
#include "2d/CCSprite.h"
#include "cocostudio/ScreenLoader.h"
#include "cocostudio/ScreenWidgetReaders.h"
#include "ui/UIWidget.h"

namespace cocostudio::screenfile {

namespace {

cocos2d::Node* makeNode(const Fields&, NodeLoader&)
{
    return cocos2d::Node::create();
}

cocos2d::Node* makeLayer(const Fields&, NodeLoader&)
{
    return cocos2d::Layer::create();
}

cocos2d::Node* makeWidget(const Fields&, NodeLoader&)
{
    return cocos2d::ui::Widget::create();
}

cocos2d::Node* makeSprite(const Fields& f, NodeLoader&)
{
    cocos2d::Sprite* sprite = nullptr;
    if (auto image = f.texture("image")) {
        // Missing pictures and frames show the engine's stand-in, so the screen still has its node.
        sprite = image->type == cocos2d::ui::Widget::TextureResType::PLIST
                     ? cocos2d::Sprite::createWithSpriteFrameName(image->name)
                     : cocos2d::Sprite::create(image->name);
    }
    if (sprite == nullptr)
        sprite = cocos2d::Sprite::create();
    if (auto v = f.boolean("flipX"))
        sprite->setFlippedX(*v);
    if (auto v = f.boolean("flipY"))
        sprite->setFlippedY(*v);
    return sprite;
}

// Another screen file placed here; its root takes this node's properties.
cocos2d::Node* makeProjectNode(const Fields& f, NodeLoader& loader)
{
    auto file = f.dataPath("file");
    if (!file)
        f.fail("file", "missing");
    int tag = f.integer("tag", -0x7fffffff, 0x7fffffff).value_or(0);
    return loader.loadNested(*file, f.integer("actionTag", -0x7fffffff, 0x7fffffff).value_or(tag));
}

// Every type the format knows. A new widget type is one reader and one line here.
// clang-format off
const NodeType kTypes[] = {
    {"Node", makeNode},
    {"Layer", makeLayer},
    {"Sprite", makeSprite},
    {"ProjectNode", makeProjectNode},
    {"Widget", makeWidget},
    {"Button", makeButton},
    {"ImageView", makeImageView},
    {"Text", makeText},
    {"Layout", makeLayout},
    {"ScrollView", makeScrollView},
    {"ListView", makeListView},
    {"PageView", makePageView},
    {"CheckBox", makeCheckBox},
    {"Slider", makeSlider},
    {"LoadingBar", makeLoadingBar},
    {"TextField", makeTextField},
    {"TextBMFont", makeTextBMFont},
};
// clang-format on

} // namespace

const NodeType* findNodeType(const std::string& name)
{
    for (const NodeType& type : kTypes) {
        if (name == type.name)
            return &type;
    }
    return nullptr;
}

} // namespace cocostudio::screenfile
