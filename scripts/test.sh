#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless. Arguments go to the
# configure step (BUILD_DIR and BUILD_TYPE as for scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh "$@"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
