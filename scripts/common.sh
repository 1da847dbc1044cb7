# Shared by scripts/run and scripts/test: the Debian packages Zarna needs and the build.
# Sourced, not run.

ZARNA_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libdds-dev
  qt6-base-dev qt6-multimedia-dev libgl-dev
  fonts-dejavu-core
  espeak-ng
  iproute2
)

zarna_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the packages that are missing: one apt-get update, one apt-get install; nothing when all are there.
zarna_install_packages() {
  local missing=()
  local pkg
  for pkg in "${ZARNA_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These Debian packages are missing and this user cannot install them: ${missing[*]}" >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# zarna_build <build dir> <cmake arguments...>
zarna_build() {
  local dir=$1
  shift
  cmake -S "$zarna_root" -B "$zarna_root/$dir" -G Ninja "$@"
  cmake --build "$zarna_root/$dir" --parallel "$(nproc)"
}
