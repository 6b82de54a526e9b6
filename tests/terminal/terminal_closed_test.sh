# The terminal closed under each program of the suite while it waits for a
# key, with hangups ignored (as under a wrapper that ignores HUP), so only
# the closed terminal can tell the program: it ends within a second, using
# next to no CPU, and leaves no lock behind.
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

tested=0
for program in lxmain lxclient lxfees lxentry lxpost lxsumm lxlists; do
  [ -x "$LX_BIN_DIR/$program" ] || { echo "-- $program is not built yet: left out"; continue; }
  step "$program: the terminal closed under it"
  session="closed-$program"
  tmux_run new-session -d -s "$session" -x 80 -y 25 \
    "env LX_HOME=$(printf '%q' "$TMUX_LIB_HOME") TERM=xterm-256color bash --norc --noprofile -c 'trap \"\" HUP; exec $LX_BIN_DIR/$program'"
  pid=""
  for _ in $(seq 100); do
    pid="$(tmux_run display-message -p -t "=$session:" '#{pane_pid}' 2>/dev/null)"
    [ -n "$pid" ] && [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$LX_BIN_DIR/$program" ] && break
    sleep 0.05
  done
  [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$LX_BIN_DIR/$program" ] || fail "$program did not start"
  sleep 0.5  # at its first key wait
  ticks_before="$(cpu_ticks "$pid")"
  tmux_run kill-session -t "=$session"
  ended=""
  last="$ticks_before"
  for _ in $(seq 100); do
    now="$(cpu_ticks "$pid")"
    if [ -z "$now" ]; then ended=yes; break; fi
    last="$now"
    sleep 0.01
  done
  [ -n "$ended" ] || { kill -9 "$pid" 2>/dev/null; fail "$program still runs a second after its terminal closed"; }
  used=$((last - ticks_before))
  [ "$used" -le 10 ] || fail "$program used $used clock ticks of CPU after its terminal closed"
  tested=$((tested + 1))
done

step "no lock is left: a program that changes the books starts"
at lx
tmux_type 'lxclient'; tmux_keys Enter
tmux_wait_for 'Tap any key' || exit 1
echo "PASS ($tested programs)"
