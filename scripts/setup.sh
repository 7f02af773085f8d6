#!/usr/bin/env bash
# Shared set-up of scripts/play and scripts/test: the Debian packages the build needs,
# then configure and build into the given folder.
#   yarlo_setup BUILD_DIR BUILD_TYPE [extra cmake arguments...]
set -euo pipefail

YARLO_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev
  libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra
  libpng-dev
  flite1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libasio-dev
  clang-format
  xvfb xauth
)

yarlo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

yarlo_install_packages() {
  local missing=()
  for p in "${YARLO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Some packages are missing. Run this once, then try again:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
}

yarlo_setup() {
  local dir=$1 type=$2
  shift 2
  yarlo_install_packages
  cmake -S "$yarlo_root" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}
