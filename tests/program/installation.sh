#!/usr/bin/env bash
# Installs into an empty prefix, and builds and runs the documentation's example against it.
#
#   installation.sh SOURCE_DIR BUILD_DIR LIBDIR COMPILER [FLAG...]
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$2" --prefix "$prefix" >/dev/null
libraries=$prefix/$3

test -f "$prefix/share/applications/kelvarin.desktop"
test -f "$prefix/share/icons/hicolor/scalable/apps/kelvarin.svg"
[[ $(ldd "$prefix/bin/kelvarin") == *"libombrel.so.1 => $prefix/"* ]]
[[ $(ldd "$libraries/libombrel.so") != *Qt* ]]

"${@:4}" -std=c++20 -Wall -Wextra -Werror -I"$prefix/include" "$1/docs/select_features.cpp" \
  -L"$libraries" -Wl,-rpath,"$libraries" -lombrel -o "$prefix/select_features"
"$prefix/select_features" "$1/examples/wdbc.trn" |
  grep -x 'Bhattacharyya distance 4.99612 with the features 0 3 6 10 13 16 20 22 23 25'
