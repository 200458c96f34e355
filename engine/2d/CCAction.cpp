/*
 * Supplies the default bodies of an action: starting records the target twice, and stopping clears
 * only the current one.
 */
#include "2d/CCAction.h"

namespace cocos2d {

void Action::startWithTarget(Node* target) { _originalTarget = _target = target; }

void Action::stop() { _target = nullptr; }

void Action::step(float dt) {}

void Action::update(float time) {}

} // namespace cocos2d
