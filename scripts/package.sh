#!/usr/bin/env bash
# Builds the Debian packages of the client (lanzetong) and the simulator (lanzetong-sim)
# into dist/ (or the folder given as the first argument). The packaged client leaves
# updates to the package manager: it is built without its own version check.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LANZETONG_PACKAGE_BUILD_DIR:-$root/build-package}"
out="$(mkdir -p "${1:-$root/dist}" && cd "${1:-$root/dist}" && pwd)"

"$root/scripts/install-deps.sh"
# Debian's hardening flags, as a package build of the archive would use them: stack
# protector, _FORTIFY_SOURCE, full RELRO with BIND_NOW (PIE is the compiler's default).
# Given on the command line, so that a build tree configured before takes them too.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(cd "$root" && dpkg-buildflags --get CPPFLAGS) $(cd "$root" && dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
  -DLANZETONG_SELF_UPDATE=OFF -DLANZETONG_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB -B "$build/packages" >/dev/null)
for deb in "$build"/packages/*.deb; do
  cp "$deb" "$out/"
  echo "$out/$(basename "$deb")"
done
