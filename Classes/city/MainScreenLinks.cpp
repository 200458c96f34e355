/*
 * Gives the main screen a reference to each neighbouring screen, either the installed object or a
 * quiet stand-by.
 */
#include "city/MainScreenLinks.h"

namespace mainscreen {
namespace {

// The stand-by is held by value, so get() has an object to return before anything is installed and
// after null is set again.
template <class T> struct Link {
    T quiet;
    T* installed = nullptr;
    T& get() { return installed ? *installed : quiet; }
};

Link<ICityScene> s_scene;
Link<IBigMap> s_bigMap;
Link<ILeaving> s_leaving;
Link<ITutorial> s_tutorial;

} // namespace

void setCityScene(ICityScene* scene)
{
    s_scene.installed = scene;
}

void setBigMap(IBigMap* bigMap)
{
    s_bigMap.installed = bigMap;
}

void setLeaving(ILeaving* leaving)
{
    s_leaving.installed = leaving;
}

void setTutorial(ITutorial* tutorial)
{
    s_tutorial.installed = tutorial;
}

ITutorial& tutorial()
{
    return s_tutorial.get();
}

ICityScene& cityScene()
{
    return s_scene.get();
}

IBigMap& bigMap()
{
    return s_bigMap.get();
}

ILeaving& leaving()
{
    return s_leaving.get();
}

} // namespace mainscreen
