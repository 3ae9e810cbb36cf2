# shellcheck shell=bash
# The Debian packages that each task needs, and how to get them. Sourced by the other scripts.

BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core)
TEST_PACKAGES=(libgtest-dev libgmock-dev locales xvfb xauth xdotool openbox emf2svg)
FUZZ_PACKAGES=(clang libclang-rt-dev)
LINT_PACKAGES=(git clang-format clang-tidy)
BENCH_PACKAGES=(libbenchmark-dev libeigen3-dev python3-sklearn libopenblas0-pthread)

# Installs those of the named packages that are missing. Without apt it can only name them.
require_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Kelvarin needs the equivalents of: $*" >&2
    return 0
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}" >&2
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
      echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
