#pragma once

#include <string>

namespace cocos2d {
class Node;
}

namespace cocostudio::screenfile {

class Fields;
class NodeLoader;

// Makes the node of one type and reads the properties only that type has; the loader then reads what every
// node (and every widget) has, and the children.
using NodeFactory = cocos2d::Node* (*)(const Fields& fields, NodeLoader& loader);

struct NodeType {
    const char* name;
    NodeFactory make;
};

// Null for a type the format does not know.
const NodeType* findNodeType(const std::string& name);

} // namespace cocostudio::screenfile
