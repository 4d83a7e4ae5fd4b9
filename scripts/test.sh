#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the whole
# test suite headless, then runs it again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build test
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
options=(-DVKR_BUILD_TESTS=ON -DVKR_BUILD_BENCH=OFF -DVKR_WERROR=ON -DVKR_TEST_PCH=OFF)

bash scripts/build.sh build "${options[@]}"
(cd build && ctest --output-on-failure -j "$jobs")

bash scripts/build.sh build-asan -DVKR_SANITIZE=ON "${options[@]}"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs")
