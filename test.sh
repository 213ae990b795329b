#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh build test
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
