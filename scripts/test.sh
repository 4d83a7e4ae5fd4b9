#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the whole
# test suite headless, then runs it again under AddressSanitizer and UBSan.
# It builds into trees of its own, build-ci/ and build-ci-asan/, with CI's
# options; build/ stays the developer's tree and is not touched.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build test
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
# Each step's time, and the processor time it took: CI has a time limit and
# perhaps two cores.
TIMEFORMAT='%R s (processor %U s + %S s)'
step() {
  echo "== $*"
  time "$@"
}

# Both trees: no benchmarks, warnings as errors, the test files unoptimised
# and without debug information (VKR_TEST_QUICK_BUILD: test objects are most
# of the build), and each test program run in eight parts, a process each
# (VKR_TEST_SHARDS), with the power-cut tests on their own.
options=(-DVKR_BUILD_TESTS=ON -DVKR_BUILD_BENCH=OFF -DVKR_WERROR=ON -DVKR_TEST_PCH=OFF -DVKR_TEST_QUICK_BUILD=ON
         -DVKR_TEST_SHARDS=8)

# The plain tree compiles the program's sources one by one, which is the check
# that each compiles alone, and the test files in batches of eight
# (VKR_TEST_UNITY), then checks each test file alone with -fsyntax-only: that
# takes less than compiling the test files one by one. Nothing reads its
# debug information, so none is written.
step bash scripts/build.sh build-ci "${options[@]}" -DVKR_UNITY_BUILD=OFF -DVKR_TEST_UNITY=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
step python3 scripts/compile-alone.py build-ci -j "$jobs"
step bash -c "cd build-ci && ctest --output-on-failure -j $jobs"

# The sanitizer tree (the program's code at -O1 -g1) compiles the program's
# sources in batches too (VKR_UNITY_BUILD), which is the check that no two
# files of a batch clash; it builds only what the tests run.
step env VKR_BUILD_TARGETS="core_tests app_tests" bash scripts/build.sh build-ci-asan -DVKR_SANITIZE=ON \
  "${options[@]}" -DVKR_UNITY_BUILD=ON -DVKR_TEST_UNITY=ON
# The power-cut tests' flush check (which flush each cut needs) is the plain
# tree's: under the sanitizers it would take most of the run.
step bash -c "cd build-ci-asan && ASAN_OPTIONS=detect_leaks=1 VKR_SKIP_FLUSH_CHECK=1 ctest --output-on-failure -j $jobs"
