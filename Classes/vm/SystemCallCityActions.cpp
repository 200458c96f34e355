// The strategic city actions' system calls. The actions themselves come with the camp module's city routines;
// until then every action on a live city is refused (5), as is any call whose city or general cell is not a
// live handle, and the empty actions answer 0.

#include "vm/SystemCallSupport.h"
#include "vm/SystemCalls.h"

namespace {

constexpr std::int32_t kRefused = 5;

std::int32_t sysCityAction(TVmMachine& vm, const TSysCallArgs& a, int)
{
    if (!liveCity(vm, a[0]))
        return kRefused;
    return kRefused;
}

std::int32_t sysEmptyAction(TVmMachine&, const TSysCallArgs&, int)
{
    return 0;
}

} // namespace

void bindCityActionSystemCalls(SystemCallHandler* t)
{
    for (int n = 39; n <= 65; ++n)
        t[n] = sysCityAction;
    for (int n : {48, 54, 55, 56, 57, 64})
        t[n] = sysEmptyAction;
}
