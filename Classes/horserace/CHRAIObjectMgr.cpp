/*
 * Makes, steps and deletes the AI objects of the computer riders; the list owns them from CreateAI
 * until Clear.
 */
#include "horserace/CHRAIObjectMgr.h"

#include "horserace/CHRNormalAIObject.h"
#include "horserace/CHRSimpleAIObject.h"

CHRAIObjectMgr::~CHRAIObjectMgr()
{
    Clear();
}

void CHRAIObjectMgr::CreateAI(CHorseRacePlayer* rider, int level)
{
    CHRAIObjectBase* ai = nullptr;
    if (level == 0)
        ai = new CHRSimpleAIObject();
    else if (level == 1)
        ai = new CHRNormalAIObject();
    else
        return;
    ai->Init(rider);
    m_objects.push_back(ai);
}

void CHRAIObjectMgr::Update(float dt)
{
    for (CHRAIObjectBase* ai : m_objects)
        ai->Update(dt);
}

void CHRAIObjectMgr::Clear()
{
    for (CHRAIObjectBase* ai : m_objects)
        delete ai;
    // Emptied so that a later Update or Clear does not touch the deleted objects.
    m_objects.clear();
}
