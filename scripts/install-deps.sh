#!/usr/bin/env bash
# Installs the Debian 12 packages of the groups asked for, only those that are
# missing. Uses sudo when not run as root.
#   install-deps.sh [build] [test] [bench]     (no group: all three)
#   build  compile and run the program
#   test   the test suite: GoogleTest, Python 3, the tools the tests call,
#          and the decimal-comma locale the number tests run under
#   bench  Google Benchmark
set -euo pipefail

BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libzip-dev zlib1g-dev libcurl4-openssl-dev libxlsxwriter-dev
  fonts-liberation2
)
TEST_PACKAGES=(
  libgtest-dev poppler-utils locales
  python3  # the house-rules test
  python3-pyftpdlib python3-openssl openssl
)
BENCH_PACKAGES=(
  libbenchmark-dev
  zip unzip  # the yardsticks of the zip and restore benchmarks
)
# A locale whose decimal separator is a comma.
COMMA_LOCALE=de_DE.UTF-8

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(build test bench)
PACKAGES=()
want_locale=false
for g in "${groups[@]}"; do
  case "$g" in
    build) PACKAGES+=("${BUILD_PACKAGES[@]}") ;;
    test) PACKAGES+=("${TEST_PACKAGES[@]}"); want_locale=true ;;
    bench) PACKAGES+=("${BENCH_PACKAGES[@]}") ;;
    *) echo "install-deps.sh: unknown group '$g' (build, test, bench)" >&2; exit 2 ;;
  esac
done

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# locale -a lists de_DE.UTF-8 as de_DE.utf8.
if $want_locale && ! locale -a 2>/dev/null | grep -qix "${COMMA_LOCALE%.UTF-8}\.utf-\?8"; then
  echo "Generating locale: $COMMA_LOCALE"
  if grep -q "^# *$COMMA_LOCALE UTF-8" /etc/locale.gen; then
    $SUDO sed -i "s/^# *$COMMA_LOCALE UTF-8/$COMMA_LOCALE UTF-8/" /etc/locale.gen
  elif ! grep -q "^$COMMA_LOCALE UTF-8" /etc/locale.gen; then
    echo "$COMMA_LOCALE UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen
fi
