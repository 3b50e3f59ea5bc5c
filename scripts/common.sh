# What the scripts share. Sourcing it moves to the top of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the named Debian packages that are missing, without the packages that they merely recommend: as
# root, or else with sudo where sudo asks for no password. Otherwise it names all of them in the command that installs
# them, and stops: it never asks for a password.
need() {
  local package missing=() sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null || ! sudo -n true 2>/dev/null; then
      echo "Missing Debian packages; as root, run:" \
        "apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo -n)
  fi
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Usage: build PRESET [PACKAGE...]
# Installs the tools and the named packages, then configures and builds the preset in build/PRESET. It shows every
# tenth of the build as it goes, keeps the whole log in build/PRESET.log, and shows that log when the build fails.
build() {
  local preset=$1
  shift
  need g++ cmake ninja-build "$@"
  echo "Building $preset"
  mkdir -p build
  { cmake --preset "$preset" && cmake --build "build/$preset"; } 2>&1 | tee "build/$preset.log" | progress ||
    { cat "build/$preset.log"; return 1; }
}

# Reads the build tool's "[done/total]" status lines, and prints a line whenever another tenth is done.
progress() {
  local line step steps shown=0 start=$SECONDS
  while IFS= read -r line; do
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]] || continue
    step=${BASH_REMATCH[1]} steps=${BASH_REMATCH[2]}
    ((step * 10 / steps > shown)) || continue
    shown=$((step * 10 / steps))
    echo "  $((step * 100 / steps))% ($step of $steps steps) after $((SECONDS - start)) s"
  done
}
