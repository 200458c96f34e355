/*
 * Builds the root node of a tree, sized to the director's window unless a size is given, and draws
 * it by visiting itself.
 */
#include "2d/CCScene.h"

#include <new>

#include "base/CCDirector.h"

namespace cocos2d {

Scene::Scene()
{
    // Position then means the bottom-left corner, while the centre anchor set next still serves as
    // the pivot for scale and rotation.
    _ignoreAnchorPointForPosition = true;
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Scene::~Scene() = default;

Scene* Scene::create()
{
    auto* scene = new (std::nothrow) Scene();
    if (scene != nullptr && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

Scene* Scene::createWithSize(const Size& size)
{
    auto* scene = new (std::nothrow) Scene();
    if (scene != nullptr && scene->initWithSize(size)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::init() { return initWithSize(Director::getInstance()->getWinSize()); }

bool Scene::initWithSize(const Size& size)
{
    setContentSize(size);
    return true;
}

void Scene::render(Renderer* renderer, const Mat4& eyeTransform) { visit(renderer, eyeTransform, 0); }

} // namespace cocos2d
