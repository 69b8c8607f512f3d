#!/usr/bin/env bash
# Runs one fuzz target for a while. Usage: tools/fuzz.sh saved_record|template|preferences [seconds]
# Builds the target in the fuzz preset (clang) if needed. New inputs go to build/fuzz/corpus-<name>,
# the checked-in seeds in fuzz/corpus/<name> are read but not written; a crash input is written to
# build/fuzz/ (add it to fuzz/corpus/<name> once fixed, so that every build replays it).
set -euo pipefail
cd "$(dirname "$0")/.."
name="${1:?target: saved_record, template or preferences}"
seconds="${2:-600}"
case "$name" in
  saved_record) target=fuzz_saved_record ;;
  template) target=fuzz_template_load ;;
  preferences) target=fuzz_preferences ;;
  *) echo "unknown target '$name'" >&2; exit 2 ;;
esac
[ -d build/fuzz ] || cmake --preset fuzz
cmake --build --preset fuzz --target "$target"
mkdir -p "build/fuzz/corpus-$name" build/fuzz/artifacts
export CORVANE_CONTENT_DIR="${CORVANE_CONTENT_DIR:-$PWD/content}"
exec "build/fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build/fuzz/artifacts/ "build/fuzz/corpus-$name" "fuzz/corpus/$name"
