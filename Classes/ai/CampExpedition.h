#pragma once

// The computer player's expedition step for a city whose policy names a target: 0 when a march was started,
// 5 when nothing was. The camp AI installs its step; until then nothing is started.
int aiLaunchExpedition(int cityId);

using ExpeditionLauncher = int (*)(int cityId);
// Installs a step (null restores the one that starts nothing) and returns the previous one.
ExpeditionLauncher setExpeditionLauncher(ExpeditionLauncher launcher);
