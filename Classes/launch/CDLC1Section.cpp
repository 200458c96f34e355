/*
 * Replaces the running scene with an empty one on entry.
 */
#include "launch/CDLC1Section.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"

void CDLC1Section::enter()
{
    cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
}
