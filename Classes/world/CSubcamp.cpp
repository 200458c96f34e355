#include "world/CSubcamp.h"

#include "world/CCity.h"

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
