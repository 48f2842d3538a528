#!/usr/bin/env bash
# Checks that every C++ source and header is laid out as .clang-format says.
# With --fix, formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
format=clang-format-14
if ! command -v "$format" >/dev/null; then format=clang-format; fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi

if [ "${1:-}" = "--fix" ]; then
    "$format" -i "${files[@]}"
    exit 0
fi

if ! "$format" --dry-run --Werror "${files[@]}"; then
    echo "check-format.sh: the files above differ from .clang-format; scripts/check-format.sh --fix formats them" >&2
    exit 1
fi
echo "check-format.sh: ${#files[@]} files as .clang-format lays them out"
