#include "gui/duel/CSoloFrameTigger.h"

CSoloFrameTigger::CSoloFrameTigger(const TSoloEvent& event, cocos2d::Node* generalNode, cocos2d::Sprite* generalSprite,
                                   ISoloFrameEventSink* eventScreen, int tableSide)
    : frame(event.frame), round(event.round), kind(event.kind), text(event.text), value(event.value), a(event.a),
      b(event.b), flag(event.flag), node(generalNode), sprite(generalSprite), screen(eventScreen), side(tableSide)
{
}

void CSoloFrameTigger::fire()
{
    if (screen)
        screen->onFrameEvent(this);
}
