# What the scripts share. Sourcing it moves to the top of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the named Debian packages that are missing: as root, or else with sudo. Without either it names
# them and stops.
need() {
  local package missing=() sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    command -v sudo >/dev/null ||
      { echo "Missing Debian packages; as root, run: apt-get update && apt-get install ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Usage: build PRESET [PACKAGE...]
# Installs the tools and the named packages, then configures and builds the preset in build/PRESET. The log is shown
# only when that fails.
build() {
  local preset=$1
  shift
  need g++ cmake ninja-build "$@"
  echo "Building $preset"
  mkdir -p build
  { cmake --preset "$preset" && cmake --build "build/$preset"; } >"build/$preset.log" 2>&1 ||
    { cat "build/$preset.log"; return 1; }
}
