#pragma once

#include <string>

namespace cocos2d {
class Node;
}

// A screen that the game cannot run without looks each of its nodes up once when it is built. A node that
// is not there is broken shipped data: the program stops with one message naming the screen file and the
// node, so no half-built screen is ever handed to a caller.
class RequiredNodes {
public:
    explicit RequiredNodes(const char* screenFile) : m_file(screenFile) {}
    // The child of parent by tag; path names it in the message ("2000.8.5").
    cocos2d::Node* child(cocos2d::Node* parent, int tag, const std::string& path) const;
    // As child, of the widget type asked for.
    template <class T> T* as(cocos2d::Node* parent, int tag, const std::string& path) const
    {
        T* found = dynamic_cast<T*>(child(parent, tag, path));
        if (found == nullptr)
            fail(path + " is not of the kind the screen needs");
        return found;
    }
    // Stops the program for a screen file that cannot be loaded at all.
    void fail(const std::string& why) const;
    const char* file() const { return m_file; }

private:
    const char* m_file;
};
