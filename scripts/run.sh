#!/usr/bin/env bash
# Sets up, builds, stages the run-time tree and starts the game there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cd build/run
exec ./quilm
