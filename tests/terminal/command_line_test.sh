# Every program of the suite on a command line with no terminal at all (a
# new session, no controlling terminal): --help and --version answer with
# exit status 0, a wrong argument gets 2 and a hint, and a program started
# without arguments says how to run it instead of only that it cannot.
set -u
: "${LX_BIN_DIR:?LX_BIN_DIR must name the folder of the built programs}"
fail() { echo "FAIL: $*"; exit 1; }
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
no_terminal() { LX_HOME="$home" setsid "$@" </dev/null; }

for program in lxmain lxclient lxfees lxentry lxpost lxsumm lxlists; do
  [ -x "$LX_BIN_DIR/$program" ] || fail "$program is not built"
  echo "-- $program"
  help="$(no_terminal "$LX_BIN_DIR/$program" --help 2>&1)" || fail "$program --help exits $?"
  echo "$help" | grep -q "^$program: " || fail "$program --help does not say what it is: $help"
  echo "$help" | grep -q "LX_HOME " || fail "$program --help names no settings: $help"
  if [ "$program" = lxmain ]; then
    echo "$help" | grep -q "Start the suite with it" || fail "lxmain --help: $help"
  else
    echo "$help" | grep -q "normally started from the main menu" || fail "$program --help: $help"
  fi
  version="$(no_terminal "$LX_BIN_DIR/$program" --version 2>&1)" || fail "$program --version exits $?"
  [ "$version" = "$program (TIME & EXPENSE billing suite) 3.00" ] || fail "$program --version says: $version"

  wrong="$(no_terminal "$LX_BIN_DIR/$program" --bogus 2>&1)"; status=$?
  [ "$status" = 2 ] || fail "$program --bogus exits $status"
  echo "$wrong" | grep -qF "Try '$program --help'." || fail "$program --bogus says: $wrong"

  alone="$(no_terminal "$LX_BIN_DIR/$program" 2>&1)"; status=$?
  [ "$status" = 2 ] || fail "$program without a terminal exits $status"
  echo "$alone" | grep -qF "run it in a terminal window of 80 x 25 or larger" || fail "$program says: $alone"
  echo "$alone" | grep -qF "$program --help tells more" || fail "$program says: $alone"
  [ -e "$home/LXDRIVE.DAT" ] && fail "$program wrote the data location"
done

echo "-- lxtools"
version="$(no_terminal "$LX_BIN_DIR/lxtools" --version 2>&1)" || fail "lxtools --version exits $?"
[ "$version" = "lxtools (TIME & EXPENSE billing suite) 3.00" ] || fail "lxtools --version says: $version"
# Every command's summary starts in one column.
columns="$(no_terminal "$LX_BIN_DIR/lxtools" --help | sed -n '/^Commands:/,/^$/p' |
  grep -E '^  [a-z]' | sed -E 's/^(  [a-z]+ +).*/\1/' | awk '{ print length($0) }' | sort -u)"
[ "$(echo "$columns" | wc -l)" = 1 ] || fail "lxtools --help has its commands in columns $(echo $columns)"

echo "-- lxdemo-office"
# An option is never taken for the folder to write the demo office into.
cd "$home" || fail "no folder to run in"
help="$(no_terminal "$LX_BIN_DIR/lxdemo-office" --help 2>&1)" || fail "lxdemo-office --help exits $?"
echo "$help" | grep -q "^usage: lxdemo-office PROGRAM-DIRECTORY" || fail "lxdemo-office --help says: $help"
version="$(no_terminal "$LX_BIN_DIR/lxdemo-office" --version 2>&1)" || fail "lxdemo-office --version exits $?"
[ "$version" = "lxdemo-office (TIME & EXPENSE billing suite) 3.00" ] || fail "lxdemo-office --version says: $version"
no_terminal "$LX_BIN_DIR/lxdemo-office" --bogus >/dev/null 2>&1; status=$?
[ "$status" = 2 ] || fail "lxdemo-office --bogus exits $status"
[ -z "$(ls -A "$home")" ] || fail "lxdemo-office made files for an option: $(ls -A "$home")"

echo "-- lxdemo"
help="$(no_terminal "$LX_BIN_DIR/lxdemo" --help 2>&1)" || fail "lxdemo --help exits $?"
echo "$help" | grep -q "^lxdemo: " || fail "lxdemo --help does not say what it is: $help"
version="$(no_terminal "$LX_BIN_DIR/lxdemo" --version 2>&1)" || fail "lxdemo --version exits $?"
[ "$version" = "lxdemo (TIME & EXPENSE billing suite) 3.00" ] || fail "lxdemo --version says: $version"
no_terminal "$LX_BIN_DIR/lxdemo" --bogus >/dev/null 2>&1; status=$?
[ "$status" = 2 ] || fail "lxdemo --bogus exits $status"

echo "-- lxmain-demo"
# Answered or refused before the demo office is written.
demo() { XDG_DATA_HOME="$home/data" LX_DEMO_HOME= setsid bash "$LX_SOURCE_DIR/demooffice/start_demo.sh" "$LX_BIN_DIR" "$@" </dev/null; }
help="$(demo --help 2>&1)" || fail "lxmain-demo --help exits $?"
echo "$help" | grep -q "demo office of its own" || fail "lxmain-demo --help says: $help"
version="$(demo --version 2>&1)" || fail "lxmain-demo --version exits $?"
echo "$version" | grep -qx "start_demo.sh (TIME & EXPENSE billing suite) 3.00" || fail "lxmain-demo --version says: $version"
for wrong in --bogus "--afresh --bogus" "x"; do
  # shellcheck disable=SC2086
  said="$(demo $wrong 2>&1)"; status=$?
  [ "$status" = 2 ] || fail "lxmain-demo $wrong exits $status"
  echo "$said" | grep -qF "Try 'start_demo.sh --help'." || fail "lxmain-demo $wrong says: $said"
done
[ -z "$(ls -A "$home")" ] || fail "lxmain-demo wrote for an option: $(ls -A "$home")"
echo "PASS"
