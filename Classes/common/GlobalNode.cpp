#include "common/GlobalNode.h"

#include <cmath>

namespace {
CGameClock s_clock;
}

void CGameClock::advance(float dt)
{
    m_secondFraction += dt;
    if (m_secondFraction >= 1.f) {
        // The whole part of a float is exact and so is the difference: nothing is lost in the carry.
        float whole = std::floor(m_secondFraction);
        m_secondFraction -= whole;
        m_wholeSeconds += static_cast<int64_t>(whole);
    }
    m_milliseconds = m_wholeSeconds * 1000 + static_cast<int64_t>(m_secondFraction * 1000.f);
}

CGlobalNode* CGlobalNode::getInstance()
{
    static CGlobalNode* instance = [] {
        auto* node = new CGlobalNode();
        node->init();
        // Running without a parent: the scheduler steps it although it is in no scene.
        node->onEnter();
        return node;
    }();
    // A director reset drops every scheduled update; asking for the node again restores its own.
    instance->scheduleUpdate();
    return instance;
}

bool CGlobalNode::init()
{
    if (!Node::init()) return false;
    scheduleUpdate();
    return true;
}

void CGlobalNode::update(float dt) { s_clock.advance(dt); }

int64_t elapsedMilliseconds() { return s_clock.milliseconds(); }
