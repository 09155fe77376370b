# Sourced by the other scripts: stops them at the first error, moves to the top of the repository
# and knows which Debian 12 packages each job needs.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(g++ cmake ninja-build ccache libxxhash-dev)
test_packages=(pkg-config libgtest-dev libgmock-dev libgsf-1-dev e2fsprogs mount)
bench_packages=(libbenchmark-dev)
fuzz_packages=(clang libclang-rt-dev)
windows_packages=(g++-mingw-w64-x86-64-posix googletest wine wine64)
check_packages=(clang-format clang-tidy doxygen)

# Installs those of the named packages that are missing.
require_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; assuming that it has the equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Further arguments go to `cmake --build`.
build_preset() {
  cmake --preset "$1" --log-level=WARNING
  cmake --build --preset "$@"
}

# Builds a preset and runs its tests; further arguments go to ctest.
test_preset() {
  build_preset "$1"
  ctest --parallel "$(nproc)" --preset "$@"
}
