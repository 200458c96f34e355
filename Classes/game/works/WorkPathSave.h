#pragma once

#include "common/XMLDocment.h"
#include "general/works/CBackWalkPath.h"
#include "general/works/CWalkPath.h"

#include <memory>

class CTextBuffer;
class CWork;

// The two route children (walkdata, backwalkdata) of the works that walk out and back, for any type data
// holding a `path` and a `backPath`.
namespace worksave {

template <class T> void savePaths(CTextBuffer& out, const T& d)
{
    if (d.path)
        d.path->save(out);
    if (d.backPath)
        d.backPath->save(out);
}

// Both path children, when present, must load for the work.
template <class T> bool loadPaths(const CXMLNode& element, CWork* work, T& d)
{
    d.path.reset();
    d.backPath.reset();
    if (const CXMLNode walk = element.firstChild("walkdata")) {
        d.path = std::make_unique<CWalkPath>();
        if (!d.path->load(walk, work))
            return false;
    }
    if (const CXMLNode back = element.firstChild("backwalkdata")) {
        d.backPath = std::make_unique<CBackWalkPath>();
        if (!d.backPath->load(back, work))
            return false;
    }
    return true;
}

} // namespace worksave
