#pragma once

// Gives the general records their answers about camps, cities and the turn clock from the world's managers.
// The camp manager installs them when it is created.
void installWorldGeneralLinks();
