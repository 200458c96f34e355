/*
 * Gives each test a reset director with a headless view and an empty scene, then drives the main
 * loop by hand with a given frame time. TearDown resets the director before it takes the view
 * away, and gives up the fixture's own hold on the view last.
 */
#include "HeadlessDirector.h"

#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "platform/CCGLViewHeadless.h"

void HeadlessDirectorTest::SetUp()
{
    auto* director = cocos2d::Director::getInstance();
    director->reset();
    view = cocos2d::GLViewHeadless::create("test", kWidth, kHeight);
    view->retain(); // the test may end the director, which lets go of its view
    director->setOpenGLView(view);
    scene = cocos2d::Scene::create();
    director->runWithScene(scene);
}

void HeadlessDirectorTest::TearDown()
{
    auto* director = cocos2d::Director::getInstance();
    director->reset();
    director->setOpenGLView(nullptr);
    // The pool is otherwise emptied as a frame ends, and no frame follows here.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    view->release();
    view = nullptr;
    scene = nullptr;
}

void HeadlessDirectorTest::step(int n, float dt)
{
    for (int i = 0; i < n; ++i) cocos2d::Director::getInstance()->mainLoop(dt);
}
