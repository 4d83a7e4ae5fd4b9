#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo league when it is not there
# and starts the program; the demo league becomes the most recent league only
# when there is none yet.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build
bash scripts/build.sh build -DVKR_BUILD_TESTS=OFF -DVKR_BUILD_BENCH=OFF
demo="$PWD/demo-league"
[ -f "$demo/LEAGUE.DAT" ] || build/tools/mkleague "$demo"
build/tools/mkleague --register-recent "$demo"
exec build/vkrcomm "$@"
