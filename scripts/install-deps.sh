#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, only those
# that are missing, and generates the decimal-comma locale the number tests
# run under when it is not there yet. Uses sudo when not run as root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libzip-dev libcurl4-openssl-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  zip unzip  # the yardsticks of the zip and restore benchmarks
  poppler-utils fonts-liberation2 locales
  python3 python3-pyftpdlib python3-openssl openssl
)
# A locale whose decimal separator is a comma.
COMMA_LOCALE=de_DE.UTF-8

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
if ! locale -a 2>/dev/null | grep -qix "${COMMA_LOCALE%.UTF-8}\.utf-\?8"; then
  echo "Generating locale: $COMMA_LOCALE"
  if grep -q "^# *$COMMA_LOCALE UTF-8" /etc/locale.gen; then
    $SUDO sed -i "s/^# *$COMMA_LOCALE UTF-8/$COMMA_LOCALE UTF-8/" /etc/locale.gen
  elif ! grep -q "^$COMMA_LOCALE UTF-8" /etc/locale.gen; then
    echo "$COMMA_LOCALE UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen
fi
