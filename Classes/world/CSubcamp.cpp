#include "world/CSubcamp.h"

#include "common/FormatText.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

namespace {

int generalIdOf(const CGeneral* g)
{
    return g ? g->getId() : 0;
}

} // namespace

void CSubcamp::setSeat(CCity* city)
{
    seat = city;
    if (city)
        city->setSubcampId(id);
}

void CSubcamp::setSubcampOfficer(int post, CGeneral* general)
{
    if (post >= 0 && post < 4)
        posts[post] = general;
}

void CSubcamp::setSubcampOfficers(CGeneral* const holders[4])
{
    for (int post = 0; post < 4; ++post)
        posts[post] = holders[post];
}

void CSubcamp::clearPosts()
{
    for (CGeneral*& post : posts)
        post = nullptr;
}

void CSubcamp::setSubcampPolicy(int kind)
{
    policyKind = kind;
    updated = 0;
}

void CSubcamp::refreshPolicy()
{
    if (policyKind != 0)
        updated = 1;
}

void CSubcamp::save(CTextBuffer& buffer) const
{
    char line[1024];
    formatText(line, sizeof line,
               "           <subcamp id=\"%d\"cityid=\"%d\"generalid0=\"%d\"generalid1=\"%d\"generalid2=\"%d\""
               "generalid3=\"%d\"isupdated=\"%d\">\n",
               id, seat ? seat->getId() : 0, generalIdOf(posts[0]), generalIdOf(posts[1]), generalIdOf(posts[2]),
               generalIdOf(posts[3]), updated);
    buffer.appendText(line);
    formatText(line, sizeof line, "               <subcamppolicyinfo kind=\"%d\"/>\n", policyKind);
    buffer.appendText(line);
    buffer.appendText("           </subcamp>\n");
}

void CSubcamp::load(const CXMLNode& element)
{
    if (!element)
        return;
    const int cityId = element.attributeInt("cityid", 0);
    CCity* city = cityId > 0 ? CCityManager::getInstance()->findCity(cityId) : nullptr;
    seat = nullptr;
    if (city && city->getId() == cityId)
        setSeat(city);
    static const char* const kPostNames[4] = {"generalid0", "generalid1", "generalid2", "generalid3"};
    for (int post = 0; post < 4; ++post) {
        const int generalId = element.attributeInt(kPostNames[post], 0);
        posts[post] =
            generalId > 0 && generalId < 10000 ? CGeneralManager::getInstance()->getGeneral(generalId) : nullptr;
    }
    updated = element.attributeInt("isupdated", 0);
    const CXMLNode policy = element.firstChild("subcamppolicyinfo");
    policyKind = policy ? policy.attributeInt("kind", 0) : 0;
}
