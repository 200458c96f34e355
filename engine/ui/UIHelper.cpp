/*
 * Finds the first widget with a given tag or name, testing a parent before its children and
 * stopping at the first match.
 */
#include "ui/UIHelper.h"

#include "ui/UIWidget.h"

namespace cocos2d::ui {

namespace {

template <typename Match>
Widget* seek(Widget* root, const Match& match)
{
    if (root == nullptr) return nullptr;
    if (match(root)) return root;
    for (Node* child : root->getChildren()) {
        // A child that is not a Widget casts to null and ends that branch, so widgets below it are
        // not reached.
        if (Widget* found = seek(dynamic_cast<Widget*>(child), match)) return found;
    }
    return nullptr;
}

} // namespace

Widget* Helper::seekWidgetByTag(Widget* root, int tag)
{
    return seek(root, [tag](Widget* w) { return w->getTag() == tag; });
}

Widget* Helper::seekWidgetByName(Widget* root, const std::string& name)
{
    return seek(root, [&name](Widget* w) { return w->getName() == name; });
}

} // namespace cocos2d::ui
