#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the whole
# test suite headless, then runs it again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build test
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
# The program's own sources are compiled in batches as well (VKR_UNITY_BUILD):
# CI has a time limit and perhaps two cores.
# The test files are compiled in batches (VKR_TEST_UNITY, on by default) and
# here also unoptimised (VKR_TEST_QUICK_BUILD): test objects are most of the
# build time, and CI must finish on two cores. Each test program runs in eight
# parts, a process each (VKR_TEST_SHARDS), not a process per test.
options=(-DVKR_BUILD_TESTS=ON -DVKR_BUILD_BENCH=OFF -DVKR_WERROR=ON -DVKR_TEST_PCH=OFF -DVKR_UNITY_BUILD=ON
         -DVKR_TEST_QUICK_BUILD=ON -DVKR_TEST_SHARDS=8)

# Nothing in CI reads the plain tree's debug information: none is written.
bash scripts/build.sh build "${options[@]}" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
(cd build && ctest --output-on-failure -j "$jobs")

# The sanitizer tree (the program's code at -O1 -g1) builds only what the
# tests run.
VKR_BUILD_TARGETS="core_tests app_tests" bash scripts/build.sh build-asan -DVKR_SANITIZE=ON "${options[@]}"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs")
