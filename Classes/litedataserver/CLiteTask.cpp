#include "litedataserver/CLiteTask.h"

CLiteTask::CLiteTask() : m_onSuccess([this] { OnSuccess(); }), m_onFail([this] { OnFail(); }) {}

int CLiteTask::Update(float)
{
    return TASK_FINISHED;
}

void CLiteTask::OnSuccess()
{
    m_bDone = 1;
}

void CLiteTask::OnFail()
{
    m_bDone = 1;
    m_nResult = kDefaultFailure;
}
