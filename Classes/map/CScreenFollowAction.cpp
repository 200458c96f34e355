/*
 * Releases the cursor only while m_started is set, so the destructor's Stop after an explicit one
 * does nothing.
 */
#include "map/CScreenFollowAction.h"

#include "platform/CursorConfinement.h"

void CScreenFollowAction::StartOnLayer(CMapLayer* layer)
{
    m_layer = layer;
    m_started = true;
    platform::confineCursorToWindow();
}

void CScreenFollowAction::Stop()
{
    if (!m_started)
        return;
    m_started = false;
    platform::releaseCursor();
}

void CScreenFollowAction::Update()
{
    if (m_started && platform::gameWindowHasFocus())
        platform::confineCursorToWindow();
}
