#pragma once

#include <string>

namespace pages {
class IPageOpener;
}

// The game's page opener: the detail screens that exist open for real, every other page is kept by the
// recording default until it is built.
pages::IPageOpener& gamePageOpener();
// Whether the game's opener opens the page of that name itself (given the records it needs).
bool gamePageOpenerHandles(const std::string& page);
