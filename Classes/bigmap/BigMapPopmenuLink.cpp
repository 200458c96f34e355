/*
 * Keeps the current popup menu behind a pointer that is never null.
 */
#include "bigmap/BigMapPopmenuLink.h"

namespace {

IBigMapPopmenu s_quietMenu;
IBigMapPopmenu* s_menu = &s_quietMenu;

} // namespace

IBigMapPopmenu& bigMapPopmenu()
{
    return *s_menu;
}

IBigMapPopmenu* setBigMapPopmenu(IBigMapPopmenu* menu)
{
    IBigMapPopmenu* old = s_menu;
    s_menu = menu ? menu : &s_quietMenu;
    // Null stands for the quiet default, so passing the result back restores it.
    return old == &s_quietMenu ? nullptr : old;
}
