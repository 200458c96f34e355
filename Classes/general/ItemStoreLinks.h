#pragma once

// Gives the camp storehouse the real items and generals. The item instance manager installs the links when it
// is created; until then the storehouse knows no item.
void installItemStoreLinks();
