#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1, with any
# further arguments passed to cmake). VKR_BUILD_TARGETS, when set, names the
# targets to build instead of all of them.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
# shellcheck disable=SC2086 # the targets are separate words
cmake --build "$dir" -j "$(nproc)" ${VKR_BUILD_TARGETS:+--target $VKR_BUILD_TARGETS}
