#pragma once

// The camp selection's "Custom generals": the new-general editor opens over it, reads the selection's request
// to read the list again, shows it for a city click on the map and makes a camp an adult joined its choice.
void installGeneralEditorHooks();
