#!/usr/bin/env bash
# operands.sh PROGRAM:N ...
# The test programs that take N directory or file operands: --help prints
# the usage on standard output with status 0, and an operand that starts
# with "-", in any place, is refused with the usage on standard error and
# status 2; either way nothing is made in the current directory.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"
cd "$work/run"
shopt -s nullglob dotglob
failed=0
# check WANT USAGE_STREAM PROGRAM ARGS...: the status is WANT, the usage line
# on USAGE_STREAM (out or err), the other stream empty, nothing made.
check() {
  local want=$1 stream=$2 program=$3
  shift 3
  "$program" "$@" >../out 2>../err
  local status=$? quiet=err made=(*)
  [[ $stream == err ]] && quiet=out
  if ((status != want)) || ! grep -q "^usage: ${program##*/} " "../$stream" || [[ -s ../$quiet ]] || ((${#made[@]})); then
    echo "${program##*/} $*: status $status (want $want); stdout: $(<../out); stderr: $(<../err); made: ${made[*]}"
    failed=1
    rm -rf -- "${made[@]}"
  fi
}
# operands COUNT AT WORD: COUNT operands "a", one a line, with WORD in place AT.
operands() {
  local i
  for ((i = 0; i < $1; ++i)); do if ((i == $2)); then echo "$3"; else echo a; fi; done
}
for arg in "$@"; do
  program=${arg%:*} count=${arg##*:}
  check 0 out "$program" --help
  # -x in each place, and --help after another operand.
  for ((at = 0; at < count; ++at)); do
    mapfile -t words < <(operands "$count" "$at" -x)
    check 2 err "$program" "${words[@]}"
  done
  if ((count > 1)); then
    mapfile -t words < <(operands "$count" 1 --help)
    check 2 err "$program" "${words[@]}"
  fi
done
((failed)) || echo "operands checked: $# programs"
exit $failed
