#pragma once

namespace pages {
class IPageOpener;
}

// The game's page opener: the detail screens that exist open for real, every other page is kept by the
// recording default until it is built.
pages::IPageOpener& gamePageOpener();
