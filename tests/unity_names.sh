#!/usr/bin/env bash
# Fails when two .cpp files compiled into one unity object give a function of
# internal linkage (an anonymous namespace's or a static one) the same name,
# or one file's internal function has the name of another file's function.
# In a unity build every file of a batch is a part of one translation unit:
# same-named internal functions of different parameter types become
# overloads of each other, and a call in a later file can pick the earlier
# file's function without any error. Names differ per file, or the function
# has one home in a header.
#
# The names come from the symbols the objects define (nm: demangled, with the
# source line from the line tables). Functions the compiler inlined
# everywhere leave no symbol; compiler clones (.constprop, .isra, .cold ...),
# lambdas and functions of headers are not counted. A tree built without
# unity objects passes with a note.
#
# A using-directive at namespace scope of a .cpp file, or a macro the file
# defines and does not #undef, would reach the files after it in the unity
# object as well: they fail too.
#   tests/unity_names.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
source=$2

mapfile -t objects < <(find "$build" -path '*/CMakeFiles/*.dir/Unity/*.o' | sort)
if ((${#objects[@]} == 0)); then
  echo "no unity objects under $build (a build without UNITY_BUILD): nothing to check"
  exit 0
fi

status=0
while IFS=: read -r file line text; do
  echo "${file#"$source"/}:$line: $text (it reaches the later files of a unity object)"
  status=1
done < <(grep -rnE '^using namespace' "$source/src" --include='*.cpp')
for file in $(grep -rlE '^[[:space:]]*#[[:space:]]*define' "$source/src" --include='*.cpp'); do
  for macro in $(sed -nE 's/^[[:space:]]*#[[:space:]]*define[[:space:]]+([A-Za-z_][A-Za-z0-9_]*).*/\1/p' "$file"); do
    grep -qE "^[[:space:]]*#[[:space:]]*undef[[:space:]]+$macro\b" "$file" && continue
    echo "${file#"$source"/}: #define $macro without #undef (it reaches the later files of a unity object)"
    status=1
  done
done
for object in "${objects[@]}"; do
  report=$(nm -l -C --defined-only "$object" | awk -F'\t' '
    # The qualified name of a demangled function symbol without its
    # parameters, template arguments, return type and anonymous namespaces.
    function base_name(s,    depth, i, c) {
      gsub(/ \[clone [^]]*\]/, "", s)
      sub(/( const| volatile| &&| &)+$/, "", s)
      if (substr(s, length(s)) != ")") return ""
      depth = 0
      for (i = length(s); i > 0; --i) {
        c = substr(s, i, 1)
        if (c == ")") ++depth
        else if (c == "(" && --depth == 0) break
      }
      s = substr(s, 1, i - 1)
      gsub(/\(anonymous namespace\)::/, "", s)
      while (s ~ /<[^<>]*>/) gsub(/<[^<>]*>/, "", s)
      sub(/^.* /, "", s)
      return s
    }
    NF >= 2 {
      split($1, head, " ")
      type = head[2]
      if (type != "t" && type != "T" && type != "W") next
      symbol = substr($1, length(head[1]) + length(type) + 3)
      if (symbol ~ /\{lambda|_GLOBAL__|_sub_I_|__static_initialization/) next
      file = $2
      sub(/:[0-9]+( \(discriminator [0-9]+\))?$/, "", file)
      if (file !~ /\.cpp$/) next
      name = base_name(symbol)
      if (name == "") next
      # A cold part of an external function is a local symbol too.
      local = type == "t" && $1 !~ /\[clone \.cold/
      if (!((name, file) in seen)) {
        seen[name, file] = 1
        files[name] = files[name] " " file
        ++count[name]
      }
      if (local) is_local[name] = 1
    }
    END {
      for (name in count)
        if (count[name] > 1 && (name in is_local)) print name ":" files[name]
    }' | sort)
  if [[ -n $report ]]; then
    echo "${object#"$build"/}: internal functions named like a function of another file of the unity object:"
    sed "s# $source/# #g; s/^/  /" <<<"$report"
    status=1
  fi
done
if ((status == 0)); then
  echo "${#objects[@]} unity objects: no internal function shares its name with another file's"
fi
exit $status
