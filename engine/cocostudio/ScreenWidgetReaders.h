#pragma once

namespace cocos2d {
class Node;
namespace ui {
class Layout;
}
} // namespace cocos2d

// The readers of the widget types of screen files; each makes its widget and reads its own properties.
namespace cocostudio::screenfile {

class Fields;
class NodeLoader;

cocos2d::Node* makeButton(const Fields& f, NodeLoader& loader);
cocos2d::Node* makeImageView(const Fields& f, NodeLoader& loader);
cocos2d::Node* makeText(const Fields& f, NodeLoader& loader);
cocos2d::Node* makeLayout(const Fields& f, NodeLoader& loader);
cocos2d::Node* makeScrollView(const Fields& f, NodeLoader& loader);
cocos2d::Node* makeListView(const Fields& f, NodeLoader& loader);
cocos2d::Node* makePageView(const Fields& f, NodeLoader& loader);
cocos2d::Node* makeCheckBox(const Fields& f, NodeLoader& loader);
cocos2d::Node* makeSlider(const Fields& f, NodeLoader& loader);
cocos2d::Node* makeLoadingBar(const Fields& f, NodeLoader& loader);
cocos2d::Node* makeTextField(const Fields& f, NodeLoader& loader);
cocos2d::Node* makeTextBMFont(const Fields& f, NodeLoader& loader);

// What every layout (and so every scroll view and list) reads: layout type, clipping and background.
void readLayoutProperties(cocos2d::ui::Layout* layout, const Fields& f);

} // namespace cocostudio::screenfile
