#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and builds.
# (file: the Debian package's library dependencies; appstream, desktop-file-utils: the tests of
# the metainfo and the desktop entry.)
#   scripts/setup.sh [app|test]
#   app:  a release build in build/ (the program folder is build/bin)
#   test: a sanitizer build in build-test/
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-app}

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
  libsdl2-mixer-dev timgm6mb-soundfont
  kdegames-card-data-kf5 fonts-ipafont-gothic fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  file appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  # env after sudo: sudo resets the environment, so the variable must be set on its far side.
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
if [ "$kind" = test ]; then
  cmake -S "$here" -B "$here/build-test" -DCMAKE_BUILD_TYPE=Debug -DDWELKIN_SANITIZE=ON
  cmake --build "$here/build-test" -j "$jobs"
else
  cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$here/build" -j "$jobs"
fi
