#pragma once

// Hands the icon picker the start-up's configured portraits and item icon list.
void installEditorIconSources();
