#!/usr/bin/env bash
# Installs every Debian package that building, testing and the demo need; with the
# argument "fuzz" also clang and its sanitizer and libFuzzer runtimes (scripts/fuzz.sh).
# Does nothing when all of them are present already.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  clang-format-14  # scripts/check-format.sh
  qt6-base-dev qt6-multimedia-dev
  qt6-base-private-dev  # tests feed input through the window-system queue, as a platform does
  libcurl4-openssl-dev libzip-dev libsodium-dev libcpp-httplib-dev
  libssl-dev openssl  # HTTPS: the simulator's TLS (cpp-httplib), test and demo certificates
  libgtest-dev libgmock-dev
  xvfb xauth fonts-wqy-microhei
  minisign
  libqrencode-dev  # the simulator's payment QR codes
  libpng-dev       # ...written as PNG without a GUI toolkit
  qt6-translations-l10n  # Qt's own texts in Chinese
  librsvg2-bin    # renders the icon's PNG sizes
  dpkg-dev file   # Debian packages through cpack (dpkg-shlibdeps)
  # checks of the package and of the desktop notification
  desktop-file-utils appstream dbus-daemon x11-utils
  libsecret-1-dev  # the key of the remembered login in the desktop's keyring
  gnome-keyring dbus-bin  # a real keyring on a private bus for the tests
  lintian devscripts  # the packages as the archive checks them (hardening-check)
  dbus-x11            # dbus-launch, which a client without a session bus must not start
  # the keyboard walk through the accessibility bus, as a screen reader sees the client
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 xdotool xclip
)
if [[ "${1:-}" == fuzz ]]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if ((EUID != 0)); then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
