#!/usr/bin/env bash
# Builds the Debian packages of the client (lanzetong) and the simulator (lanzetong-sim)
# into dist/ (or the folder given as the first argument). The packaged client leaves
# updates to the package manager: it is built without its own version check.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LANZETONG_PACKAGE_BUILD_DIR:-$root/build-package}"
out="$(mkdir -p "${1:-$root/dist}" && cd "${1:-$root/dist}" && pwd)"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DLANZETONG_SELF_UPDATE=OFF -DLANZETONG_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB -B "$build/packages" >/dev/null)
for deb in "$build"/packages/*.deb; do
  cp "$deb" "$out/"
  echo "$out/$(basename "$deb")"
done
