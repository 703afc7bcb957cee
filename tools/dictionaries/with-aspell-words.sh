#!/bin/bash
# with-aspell-words.sh DICTIONARY COMMAND...
# Runs the command with every word form of an aspell dictionary on its standard input, one a line.
set -euo pipefail
dictionary=$1
shift
aspell -d "$dictionary" --encoding=utf-8 dump master | aspell -l "$dictionary" --encoding=utf-8 expand | tr ' ' '\n' | "$@"
