#include "bigmap/BigMapPopmenuLink.h"

namespace {

IBigMapPopmenu s_quiet;
IBigMapPopmenu* s_menu = &s_quiet;

} // namespace

IBigMapPopmenu& bigMapPopmenu()
{
    return *s_menu;
}

IBigMapPopmenu* setBigMapPopmenu(IBigMapPopmenu* menu)
{
    IBigMapPopmenu* old = s_menu;
    s_menu = menu ? menu : &s_quiet;
    return old == &s_quiet ? nullptr : old;
}
