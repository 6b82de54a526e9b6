# The terminal closed under each program of the suite while it waits for a
# key, with HUP and TERM ignored (as under a wrapper that ignores them), so
# only the closed terminal can tell the program: it ends, using next to no
# CPU, and leaves no lock behind. Each program waits at a
# prompt of its own, a typed answer where it has one.
set -u
: "${TMUX_LIB_TIMEOUT:=30}"
. "$(dirname "$0")/operators_lib.sh"
tmux_require
tmux_require_programs lxmain lxclient lxfees

operators_start 1
operators_rates_file
operators_clients 3

# CPU time (clock ticks) used by process $1 so far, or empty once it has gone.
cpu_ticks() {
  local stat
  stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 0
  stat="${stat##*) }"
  # shellcheck disable=SC2086
  set -- $stat
  [ "$1" = Z ] && return 0  # ended, not yet reaped
  echo $((${12} + ${13}))
}

# program | its first screen | the keys (tmux names) from there to a still prompt | that prompt
cases=(
  "lxmain|[There may be a slight pause]||[There may be a slight pause]"
  "lxclient|Tap any key|Space|Are you adding a new client"
  "lxfees|Normally just tap <RETURN>|Enter|Do You Want To Make Any Changes?"
  "lxentry|Compressed Font REQUIRED||Compressed Font REQUIRED"
  "lxpost|NEVER RUN THIS SECTION TWICE||NEVER RUN THIS SECTION TWICE"
  "lxsumm|Tap any Key When Ready||Tap any Key When Ready"
  "lxlists|Tap any Key When Ready||Tap any Key When Ready"
)
tested=0
for case in "${cases[@]}"; do
  IFS='|' read -r program first keys prompt <<<"$case"
  [ -x "$LX_BIN_DIR/$program" ] || { echo "-- $program is not built yet: left out"; continue; }
  step "$program: the terminal closed under it at '$prompt'"
  session="closed-$program"
  tmux_run new-session -d -s "$session" -x 80 -y 25 \
    "env LX_HOME=$(printf '%q' "$TMUX_LIB_HOME") TERM=xterm-256color bash --norc --noprofile -c 'trap \"\" HUP TERM; exec $LX_BIN_DIR/$program'"
  pid=""
  deadline=$((SECONDS + TMUX_LIB_TIMEOUT))
  while [ "$SECONDS" -le "$deadline" ]; do
    pid="$(tmux_run display-message -p -t "=$session:" '#{pane_pid}' 2>/dev/null)"
    [ -n "$pid" ] && [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$LX_BIN_DIR/$program" ] && break
    sleep 0.05
  done
  [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$LX_BIN_DIR/$program" ] || fail "$program did not start"
  at "$session"
  tmux_wait_for "$first" || exit 1
  # shellcheck disable=SC2086
  [ -z "$keys" ] || tmux_keys $keys
  tmux_wait_for "$prompt" || exit 1
  sleep 0.5  # waiting for its key
  ticks_before="$(cpu_ticks "$pid")"
  tmux_run kill-session -t "=$session"
  # How long it takes to end depends on the machine's load; the CPU it uses
  # meanwhile does not, so that is what is measured.
  ended=""
  last="$ticks_before"
  deadline=$((SECONDS + TMUX_LIB_TIMEOUT))
  while [ "$SECONDS" -le "$deadline" ]; do
    now="$(cpu_ticks "$pid")"
    if [ -z "$now" ]; then ended=yes; break; fi
    last="$now"
    sleep 0.01
  done
  [ -n "$ended" ] || { kill -9 "$pid" 2>/dev/null; fail "$program still runs ${TMUX_LIB_TIMEOUT}s after its terminal closed"; }
  used=$((last - ticks_before))
  [ "$used" -le 10 ] || fail "$program used $used clock ticks of CPU after its terminal closed"
  tested=$((tested + 1))
done

step "no lock is left: a program that changes the books starts"
at lx
tmux_type 'lxclient'; tmux_keys Enter
tmux_wait_for 'Tap any key' || exit 1
echo "PASS ($tested programs)"
