#!/usr/bin/env bash
# Sets up, builds and starts the host simulator on the bundled demo.
# Extra arguments go to the simulator (see: build/bin/kvhost --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The first build takes a few minutes: its progress is shown on stderr.
echo "run-demo.sh: building the plug-ins and the simulator" >&2
scripts/build.sh >&2
exec build/bin/kvhost --documents examples/demo/Documents --plugins build/lib "$@"
