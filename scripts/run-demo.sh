#!/usr/bin/env bash
# Sets up, builds and starts the host simulator on the bundled demo.
# Extra arguments go to the simulator (see: build/bin/kvhost --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
exec build/bin/kvhost --documents examples/demo/Documents --plugins build/lib "$@"
