#!/usr/bin/env bash
# Checks that the lines changed since a base (the commit before HEAD unless TOL_FORMAT_BASE
# names another) are formatted as .clang-format says; the hand-aligned tables are fenced off.
set -euo pipefail
cd "$(dirname "$0")/.."
base=${TOL_FORMAT_BASE:-HEAD~1}
if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
  echo "format check: no $base to compare with, nothing checked"
  exit 0
fi
out=$(git clang-format --binary clang-format --diff --extensions cpp,h "$base" -- . || true)
case "$out" in
  ""|"no modified files to format"*|"clang-format did not modify any files"*)
    echo "format check: the changed lines are formatted" ;;
  *)
    echo "format check: these changed lines are not formatted (run git clang-format $base):"
    echo "$out" | head -80
    exit 1 ;;
esac
