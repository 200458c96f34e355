#pragma once

namespace cocos2d {
class Node;
}
class CMouseProtocol;
class MyRichScrollView2;

// The big map's log of world news (a camp fallen, a city taken, a leader captured), newest line last.
class CWorldMessageInfo {
public:
    static constexpr int kMaxLines = 500;

    // Puts the log's text view into child 0 of the panel's "MessageInfo" node; nothing without that node.
    void init(cocos2d::Node* panel, CMouseProtocol* protocol);
    // One entry of markup, scrolled into view; the log's box shows from its first entry until it is cleared.
    void addMessage(const char* markup);
    // Plain text as one entry, its markup characters escaped.
    void addText(const char* text);
    void clear();

    MyRichScrollView2* textView() const { return m_text; }

private:
    MyRichScrollView2* m_text = nullptr;
    cocos2d::Node* m_holder = nullptr;
};
