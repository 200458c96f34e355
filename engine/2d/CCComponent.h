#pragma once

#include <string>

#include "base/CCRef.h"

namespace cocos2d {

class Node;

// A piece of behaviour attached to a node by name; it gets the node's enter, exit and per-frame update.
class Component : public Ref {
public:
    static Component* create();
    ~Component() override;

    virtual bool init();

    bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    Node* getOwner() const { return _owner; }
    virtual void setOwner(Node* owner) { _owner = owner; }

    virtual void update(float delta) {}
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onAdd() {}
    virtual void onRemove() {}

protected:
    Component() = default;

    Node* _owner = nullptr;
    std::string _name;
    bool _enabled = true;
};

} // namespace cocos2d
