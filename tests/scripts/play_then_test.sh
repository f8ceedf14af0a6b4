#!/usr/bin/env bash
# Usage: play_then_test.sh SCRIPTS_DIR FIXTURE_DIR
# Copies the project's scripts into a copy of the fixture and runs them as the README says.
set -euo pipefail
scripts=$1
fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp -r "$fixture" "$work/clone"
cp -r "$scripts" "$work/clone/scripts"
clone="$work/clone"

"$clone/scripts/play" --no-start > "$work/play.log" 2>&1 || { cat "$work/play.log"; fail "scripts/play --no-start failed"; }
for program in mirevault mv-run amf-inspect; do
  [ -x "$clone/build/bin/$program" ] || fail "scripts/play did not build $program"
done
grep -q "^started" "$work/play.log" && fail "scripts/play --no-start started the program"

"$clone/scripts/test" > "$work/test.log" 2>&1 || { cat "$work/test.log"; fail "scripts/test after scripts/play failed"; }
grep -q "tests passed, 0 tests failed out of 1" "$work/test.log" || { cat "$work/test.log"; fail "scripts/test ran no test"; }

# Played again after the tests: the program starts with its arguments.
"$clone/scripts/play" --size 900x500 > "$work/play2.log" 2>&1 || { cat "$work/play2.log"; fail "scripts/play failed"; }
grep -q "^started --size 900x500$" "$work/play2.log" || { cat "$work/play2.log"; fail "scripts/play did not start the program"; }

# A build without a single test is a failure, not a pass.
if FIXTURE_WITHOUT_TESTS=1 "$clone/scripts/test" > "$work/none.log" 2>&1; then
  cat "$work/none.log"
  fail "scripts/test passed although no test ran"
fi
echo "play, then test: every test ran"
