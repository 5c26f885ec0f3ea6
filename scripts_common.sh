# Shared by run.sh and test.sh: install missing Debian packages, then configure and build.
# shellcheck shell=bash
ADVENTURE_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core fonts-dejavu-extra
  liblua5.4-dev nlohmann-json3-dev libfmt-dev libpcre2-dev libkissfft-dev libcli11-dev
  xvfb xauth
)

adventure_install_packages() {
  local missing=()
  for p in "${ADVENTURE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# adventure_build <build-dir> [extra cmake args...]
adventure_build() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" --parallel "${ADVENTURE_JOBS:-$(nproc)}"
}
