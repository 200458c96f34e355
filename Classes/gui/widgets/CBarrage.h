#pragma once

#include <vector>

#include "2d/CCNode.h"
#include "base/ccTypes.h"
#include "math/Vec2.h"

namespace cocos2d::ui {
class Layout;
}

class MyRichText;

// A ticker: markup lines enter a clipped strip at its right edge and scroll left one behind the other; a line
// that has left either queues again behind the others (loop mode) or goes back to the pool (once mode).
class CBarrage : public cocos2d::Node {
public:
    struct Style {
        cocos2d::Color4B colour{255, 255, 255, 255};
        int fontSize = 24;
        float speed = 2.f; // pixels per frame
        float gap = 10.f;
    };

    // Uses the layout as the strip (its clipping switched on); white text.
    static CBarrage* create(cocos2d::ui::Layout* container);
    // Makes its own strip of that size at that position; black text.
    static CBarrage* createWithSize(const cocos2d::Size& size, const cocos2d::Vec2& position);

    void addLine(const char* markup);
    void clear();
    void setStyle(const Style& style);
    void setMode(int mode);
    void start();
    void stop();
    bool overflows() const;
    void update(float dt) override;

    bool isTicking() const { return m_running; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    MyRichText* line(int index) const { return m_lines[static_cast<std::size_t>(index)]; }
    const cocos2d::Vec2& linePosition(int index) const { return m_positions[static_cast<std::size_t>(index)]; }
    std::size_t poolSize() const { return m_pool.size(); }

private:
    CBarrage() = default;
    ~CBarrage() override;
    bool initWith(cocos2d::ui::Layout* container);
    MyRichText* takeLine();
    void returnLine(MyRichText* line);
    void place(int index);

    int m_mode = 0;
    int m_last = -1;
    bool m_running = false;
    Style m_style;
    std::vector<MyRichText*> m_lines;
    std::vector<cocos2d::Vec2> m_positions;
    std::vector<MyRichText*> m_pool;
    cocos2d::ui::Layout* m_strip = nullptr;
};
