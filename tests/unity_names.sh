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
# Two readings of each object (the build has line tables, -g1):
#  - the symbols it defines (nm: demangled, qualified names, the source line
#    from the line tables): an internal function named like any function of
#    another file;
#  - the functions its debugging entries describe, the ones the compiler
#    inlined everywhere too (objdump; bare names, no namespace or class):
#    a function of namespace scope named like one of another file. Members
#    (declared indented in their class, or defined as Class::name) and the
#    test macros' functions are left out.
# Compiler clones (.constprop, .isra, .cold ...), lambdas and functions of
# headers are not counted. Where a later file's call picks the earlier file's
# function and leaves its own unused, only one is in the object: that fails
# the build itself (-Werror=unused-function in the unity targets). A tree built without unity objects passes with a
# note.
#
# A using-directive at namespace scope of a .cpp file of src/, or a macro the
# file defines and does not #undef, would reach the files after it in the
# unity object as well: they fail too.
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
# symbol_names OBJECT: "name: file file ..." for each clash of the symbols.
symbol_names() {
  nm -l -C --defined-only "$1" | awk -F'\t' '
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
      if (type == "t" && $1 !~ /\[clone \.cold/) is_local[name] = 1
      if (!((name, file) in seen)) {
        seen[name, file] = 1
        files[name] = files[name] " " file
        ++count[name]
      }
    }
    END {
      for (name in count)
        if (count[name] > 1 && (name in is_local)) print name ":" files[name]
    }'
}

# debug_names OBJECT: "name: file:line ..." for each clash of the functions
# the debugging entries describe.
debug_names() {
  { objdump --dwarf=rawline "$1"; echo "@@info@@"; objdump --dwarf=info "$1"; } | awk '
    function flush(    path, src, n) {
      if (tag != "DW_TAG_subprogram" || name == "" || external || artificial || file == "") return
      if (name ~ /^(operator|_|TestBody$|AddToRegistry$|gtest_)/) return
      path = files[file]
      if (path !~ /\.cpp$/) return
      if (!(path in loaded)) {
        loaded[path] = 1
        n = 0
        while ((getline src < path) > 0) text[path, ++n] = src
        close(path)
      }
      src = text[path, line]
      # A member: declared inside its class (indented) or defined as Class::name.
      if (src ~ /^[ \t]/ || index(src, "::" name "(")) return
      if (!((name, path) in seen)) {
        seen[name, path] = 1
        where[name] = where[name] " " path ":" line
        ++count[name]
      }
    }
    $0 == "@@info@@" { info = 1; next }
    !info && /The Directory Table/ { table = "dir"; next }
    !info && /The File Name Table/ { table = "file"; next }
    !info && /Line Number Statements/ { table = ""; next }
    !info && table == "dir" && $1 ~ /^[0-9]+$/ {
      # Folders are absolute, or relative to the compile folder (entry 0).
      dirs[$1] = $NF ~ /^\// || $1 == 0 ? $NF : dirs[0] "/" $NF
      next
    }
    !info && table == "file" && $1 ~ /^[0-9]+$/ && $2 ~ /^[0-9]+$/ {
      files[$1] = $NF ~ /^\// ? $NF : dirs[$2] "/" $NF
      next
    }
    info && /^ *<[0-9]+><[0-9a-f]+>: Abbrev Number:/ {
      flush()
      tag = ""; name = ""; file = ""; line = ""; external = 0; artificial = 0
      if (match($0, /\(DW_TAG_[a-z_]+\)/)) tag = substr($0, RSTART + 1, RLENGTH - 2)
      next
    }
    info && /DW_AT_name/ { name = $NF; next }
    info && /DW_AT_decl_file/ { file = $NF; next }
    info && /DW_AT_decl_line/ { line = $NF; next }
    info && /DW_AT_external/ { external = 1; next }
    info && /DW_AT_artificial/ { artificial = 1; next }
    END {
      flush()
      for (name in count) if (count[name] > 1) print name ":" where[name]
    }'
}

# check_object OBJECT: prints the object's clashes, if any.
check_object() {
  local report
  report=$( (symbol_names "$1"; debug_names "$1") | sort -u)
  if [[ -n $report ]]; then
    echo "${1#"$build"/}: functions of different files share a name:"
    sed "s# $source/# #g; s/^/  /" <<<"$report"
  fi
}
export -f check_object symbol_names debug_names
export build source
# The objects are read side by side (the symbols' lines of a test object take
# nm a second or two).
clashes=$(printf '%s\n' "${objects[@]}" | xargs -P "$(nproc)" -I{} bash -c 'check_object "$1"' _ {})
if [[ -n $clashes ]]; then
  echo "$clashes"
  status=1
fi
if ((status == 0)); then
  echo "${#objects[@]} unity objects: no internal function shares its name with another file's"
fi
exit $status
