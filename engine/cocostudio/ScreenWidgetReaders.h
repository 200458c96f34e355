#pragma once

namespace cocos2d {
class Node;
}

// The readers of the widget types of screen files; each makes its widget and reads its own properties.
namespace cocostudio::screenfile {

class Fields;
class NodeLoader;

cocos2d::Node* makeButton(const Fields& f, NodeLoader& loader);
cocos2d::Node* makeImageView(const Fields& f, NodeLoader& loader);
cocos2d::Node* makeText(const Fields& f, NodeLoader& loader);
cocos2d::Node* makeLayout(const Fields& f, NodeLoader& loader);

} // namespace cocostudio::screenfile
