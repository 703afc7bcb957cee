#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Needs no display and no sound device.
#   ./test.sh            optimised
#   ./test.sh sanitize   under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

case "$*" in
    "") preset=release ;;
    sanitize) preset=sanitize ;;
    *) fail "usage: ./test.sh [sanitize]" ;;
esac

install_missing_packages
build $preset
ctest --preset $preset --parallel "$(nproc)"
