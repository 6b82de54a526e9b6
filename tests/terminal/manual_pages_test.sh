# The manual: a page for every installed program, each rendering without a
# warning and without words run together; every program's --help within 80
# columns; the file tool's bash completion offering every command it has.
set -u
: "${LX_BIN_DIR:?LX_BIN_DIR must name the folder of the built programs}"
: "${LX_SOURCE_DIR:?LX_SOURCE_DIR must name the source folder}"
fail() { echo "FAIL: $*"; exit 1; }
command -v groff >/dev/null || { echo "SKIP: groff is not installed"; exit 77; }
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
man_dir="$LX_SOURCE_DIR/man"

echo "-- a page for every installed program"
prefix="$home/prefix"
cmake --install "$LX_BIN_DIR/.." --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for program in "$prefix"/bin/*; do
  name="$(basename "$program")"
  [ -f "$man_dir/$name.1" ] || fail "$name has no manual page"
  [ -f "$prefix/share/man/man1/$name.1" ] || fail "$name.1 is not installed"
done

echo "-- every page renders cleanly"
for page in "$man_dir"/*.1; do
  warnings="$(groff -ww -z -man "$page" 2>&1)"
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
  if command -v man >/dev/null; then
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "$(basename "$page") through man: $warnings"
  fi
  # The macros that set their words in turns (.BR, .IR, ...) run them together:
  # a letter meeting a letter there is two words joined, as in <programdirectory>.
  joined="$(awk '
    /^\.(BR|RB|IR|RI|BI|IB) / {
      line = substr($0, 5); n = 0
      while (length(line) > 0) {
        sub(/^ +/, "", line)
        if (line == "") break
        if (substr(line, 1, 1) == "\"") { end = index(substr(line, 2), "\""); word = substr(line, 2, end - 1); line = substr(line, end + 2) }
        else { end = index(line, " "); if (end == 0) end = length(line) + 1; word = substr(line, 1, end - 1); line = substr(line, end) }
        words[++n] = word
      }
      for (i = 1; i < n; i++) {
        if (words[i] ~ /[A-Za-z0-9>]$/ && words[i + 1] ~ /^[A-Za-z0-9<]/) print FILENAME ":" FNR ": " $0
      }
    }' "$page")"
  [ -z "$joined" ] || fail "words run together: $joined"
done

echo "-- every --help within 80 columns"
for program in lxmain lxclient lxfees lxentry lxpost lxsumm lxlists lxtools lxdemo lxdemo-office; do
  help="$(LX_HOME="$home" "$LX_BIN_DIR/$program" --help </dev/null 2>&1)" || fail "$program --help exits $?"
  wide="$(printf '%s\n' "$help" | awk 'length($0) > 80')"
  [ -z "$wide" ] || fail "$program --help is wider than 80 columns: $wide"
done
for script in "$LX_SOURCE_DIR/start.sh" "$LX_SOURCE_DIR/demooffice/start_demo.sh"; do
  wide="$(bash "$script" --help | awk 'length($0) > 80')"
  [ -z "$wide" ] || fail "$script --help is wider than 80 columns: $wide"
done
bash "$LX_SOURCE_DIR/start.sh" --help | grep -q XDG_DATA_HOME || fail "./start.sh --help leaves out XDG_DATA_HOME"

echo "-- lxtools' completion"
completion="$prefix/share/bash-completion/completions/lxtools"
[ -f "$completion" ] || fail "the completion is not installed"
offered() {
  # shellcheck disable=SC1090
  bash -c '. "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _lxtools; printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@"
}
commands="$("$LX_BIN_DIR/lxtools" --help | sed -n '/^Commands:/,/^$/p' | sed -n 's/^  \([a-z]\+\) .*/\1/p')"
for command in $commands; do
  offered lxtools "" | grep -qx "$command" || fail "the completion does not offer $command"
done
[ "$(offered lxtools exp)" = export ] || fail "lxtools exp completes to $(offered lxtools exp)"
[ "$(offered lxtools export x)" = xlsx ] || fail "lxtools export x completes to $(offered lxtools export x)"
[ "$(offered lxtools import entries f.csv --enc)" = --encoding ] || fail "no --encoding"
[ "$(offered lxtools import entries f.csv --encoding cp)" = "$(printf 'cp1252\ncp437')" ] || fail "no encodings"
echo "PASS"
