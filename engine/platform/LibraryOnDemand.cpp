#include "platform/LibraryOnDemand.h"

#include <dlfcn.h>

namespace cocos2d {

LibraryOnDemand::LibraryOnDemand(const char* soname)
{
    // Local: the library's names stay out of the program's own lookups, as no code of ours links against them.
    m_handle = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    if (!m_handle) {
        const char* why = dlerror();
        m_error = why ? why : std::string("cannot open ") + soname;
    }
}

void* LibraryOnDemand::address(const char* name)
{
    if (!m_handle)
        return nullptr;
    dlerror();
    void* found = dlsym(m_handle, name);
    if (!found) {
        const char* why = dlerror();
        m_error = why ? why : std::string("no ") + name;
    }
    return found;
}

} // namespace cocos2d
