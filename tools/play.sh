#!/usr/bin/env bash
# Builds the game in release mode and starts it in a window on the bundled sample world: the logo, the title
# menu, and from "New game" the sample stage's campaign on the world map.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" --target varkelm
cd "$root"
exec "$root/build/release/varkelm" "$@"
