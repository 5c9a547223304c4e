#!/usr/bin/env bash
# A private CUPS scheduler for the printing tests, run as the calling user with its own
# configuration, socket, spool and logs in one folder; the machine's own printing system is
# neither used nor changed. Usage:
#   cups.sh start [folder]   starts it (again) and sets up the queues; prints its environment
#   cups.sh stop [folder]    stops what start started and removes the folder, if it is there
# The folder defaults to $TMPDIR/quizzle-cups-<uid>; the tests get theirs from CMake.
#
# Its queues: "PDF", which writes each job's document to
# <folder>/out/<title, blanks made underscores>-job_<number>.pdf, and "QuizzleStopped",
# stopped and refusing jobs. Programs reach it through the environment:
#   CUPS_SERVER=<folder>/sock/cups.sock PRINTER=PDF
#
# The scheduler is watched by a small supervisor that ends it when the process that called
# start is gone, so an interrupted test run leaves nothing behind. Installs nothing:
# scripts/deps.sh test brings cups and poppler-utils.
set -euo pipefail

queue=PDF
stopped_queue=QuizzleStopped
cupsd=/usr/sbin/cupsd
self=$(readlink -f "$0")

say() { echo "cups: $*" >&2; }

dir=${2:-${TMPDIR:-/tmp}/quizzle-cups-$(id -u)}
dir=${dir%/}
[[ $dir == /* ]] || dir=$PWD/$dir
socket=$dir/sock/cups.sock
out_dir=$dir/out
export CUPS_SERVER=$socket
# The scheduler's own notices stay inside: nothing on the machine's message bus hears of
# these queues.
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$dir/no-bus

# The start time of a running process, so that a number the system has since given to
# another process is not taken for it. A process that ended but was not yet reaped by its
# parent (state Z) has none.
start_time() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    local fields
    read -ra fields <<<"$stat"
    [[ ${fields[0]} != Z ]] && echo "${fields[19]}"
}

# Whether the process "<pid> <start time>" still runs.
alive() { [[ $1 =~ ^[0-9]+\ [0-9]+$ && $(start_time "${1% *}") == "${1#* }" ]]; }

# A process recorded in a file as "<pid> <start time>" that still runs.
recorded_alive() { [[ -s $1 ]] && alive "$(cat "$1")"; }

record() { echo "$1 $(start_time "$1")" >"$2"; }

scheduler_answers() { lpstat -h "$socket" -r 2>/dev/null | grep -q 'scheduler is running'; }

# Makes the folder, or takes back one an earlier start left; refuses anything else.
claim_folder() {
    if [[ ${#socket} -gt 100 ]]; then
        say "the folder's name is too long for a socket: $dir"
        exit 1
    fi
    mkdir -m 0700 "$dir" 2>/dev/null || true
    if [[ -L $dir || ! -d $dir || ! -O $dir ]]; then
        say "$dir is not a folder of this user"
        exit 1
    fi
    mkdir -p "$dir/sock"
    chmod 0700 "$dir/sock"
    mkdir -p "$dir/bin/backend" "$dir/spool/temp" "$dir/cache" "$dir/state" "$dir/log" \
        "$dir/ssl" "$out_dir"
}

write_configuration() {
    # Only the socket, in a folder only this user may enter; every request is allowed.
    cat >"$dir/cupsd.conf" <<EOF
Listen $socket
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DefaultAuthType None
LogLevel info
PreserveJobHistory No
PreserveJobFiles No
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
    # Every file the scheduler reads or writes is in the folder; its programs are the
    # machine's, but for the backend below.
    cat >"$dir/cups-files.conf" <<EOF
ServerRoot $dir
StateDir $dir/state
CacheDir $dir/cache
RequestRoot $dir/spool
TempDir $dir/spool/temp
ServerBin $dir/bin
ServerKeychain $dir/ssl
CreateSelfSignedCerts No
Printcap $dir/printcap
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
EOF
    local part
    for part in cgi-bin daemon driver filter monitor notifier; do
        ln -sfn "/usr/lib/cups/$part" "$dir/bin/$part"
    done
    # The queues have no driver, so the backend gets the document as the program sent it
    # (a PDF from Qt). It writes under another name and renames, so a file that is there
    # is whole. Only its owner may run it: a scheduler run by root then runs it as root.
    cat >"$dir/bin/backend/quizzle" <<'EOF'
#!/bin/sh
if [ $# -eq 0 ]; then
    echo 'file quizzle "Unknown" "Quizzle test output"'
    exit 0
fi
umask 077
folder=${DEVICE_URI#quizzle:}
name=$(printf '%s' "$3" | tr ' /' '__')
part="$folder/.job_$1.part"
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$part" && mv "$part" "$folder/$name-job_$1.pdf"
EOF
    chmod 0700 "$dir/bin/backend/quizzle"
}

# Runs in its own session: starts the scheduler, and ends it when asked to (SIGTERM) or when
# the owner is gone; it ends itself when the scheduler stops. Without the owner nothing is
# left: the folder goes too.
supervise() {
    local owner_file=$dir/owner
    "$cupsd" -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" &
    local scheduler=$!
    record "$scheduler" "$dir/cupsd.pid"
    trap 'kill -TERM "$scheduler" 2>/dev/null || true' TERM INT HUP
    local ended tick
    while true; do
        sleep 1 &
        tick=$!
        ended=
        # Returns early, with nothing ended, when a signal came.
        wait -n -p ended "$scheduler" "$tick" || true
        [[ $ended == "$tick" ]] || kill "$tick" 2>/dev/null || true
        [[ $ended == "$scheduler" ]] && break
        recorded_alive "$owner_file" || kill -TERM "$scheduler" 2>/dev/null || true
    done
    if ! recorded_alive "$owner_file"; then
        rm -rf "$dir"
    fi
}

add_queues() {
    # Every command names the private scheduler itself, not only through CUPS_SERVER. No
    # default destination is set anywhere: the tests choose the queue with PRINTER.
    local at=(-h "$socket")
    if ! lpstat "${at[@]}" -p "$queue" >/dev/null 2>&1; then
        lpadmin "${at[@]}" -p "$queue" -v "quizzle:$out_dir"
    fi
    cupsenable "${at[@]}" "$queue"
    cupsaccept "${at[@]}" "$queue"
    # A queue that is stopped and refuses jobs, for the tests of a printer that cannot print.
    if ! lpstat "${at[@]}" -p "$stopped_queue" >/dev/null 2>&1; then
        lpadmin "${at[@]}" -p "$stopped_queue" -v "quizzle:$out_dir"
    fi
    cupsdisable "${at[@]}" "$stopped_queue"
    cupsreject "${at[@]}" "$stopped_queue"
}

start() {
    local tool
    for tool in "$cupsd" lpadmin lpstat cupsenable cupsaccept; do
        if ! command -v "$tool" >/dev/null; then
            say "$tool is missing; run scripts/deps.sh test"
            exit 1
        fi
    done
    claim_folder
    # The test runner that called start owns the scheduler; a later start (after a test
    # stopped the scheduler) keeps that owner while it lives.
    recorded_alive "$dir/owner" || record "$PPID" "$dir/owner"
    if ! recorded_alive "$dir/supervisor.pid"; then
        # A scheduler nothing watches any longer goes first.
        local orphan
        orphan=$(cat "$dir/cupsd.pid" 2>/dev/null) || true
        if alive "$orphan"; then
            kill -KILL "${orphan% *}" 2>/dev/null || true
        fi
        write_configuration
        rm -f "$socket"
        # Not on this script's output: the test runner waits for its tests' output to close.
        setsid bash "$self" supervise "$dir" </dev/null >>"$dir/log/supervisor.log" 2>&1 &
        record $! "$dir/supervisor.pid"
    fi
    local tries=0
    until scheduler_answers; do
        if ! recorded_alive "$dir/supervisor.pid" || ((++tries > 100)); then
            say "the scheduler did not start; its log:"
            cat "$dir/log/error_log" "$dir/log/supervisor.log" >&2 2>/dev/null || true
            exit 1
        fi
        sleep 0.1
    done
    add_queues
    say "queue $queue ready, files in $out_dir"
    echo "CUPS_SERVER=$socket PRINTER=$queue"
}

stop() {
    [[ -d $dir && ! -L $dir && -O $dir ]] || return 0
    local scheduler supervisor
    scheduler=$(cat "$dir/cupsd.pid" 2>/dev/null) || true
    supervisor=$(cat "$dir/supervisor.pid" 2>/dev/null) || true
    # The supervisor ends as soon as its scheduler has.
    if alive "$scheduler"; then
        kill -TERM "${scheduler% *}" 2>/dev/null || true
    fi
    for _ in $(seq 100); do
        alive "$scheduler" || alive "$supervisor" || break
        sleep 0.05
    done
    # Whatever did not stop when asked.
    local process
    for process in "$scheduler" "$supervisor"; do
        if alive "$process"; then
            kill -KILL "${process% *}" 2>/dev/null || true
        fi
    done
    rm -rf "$dir"
}

cmd=${1:-}
case $cmd in
start | stop | supervise) "$cmd" ;;
*)
    echo "usage: $0 start|stop [folder]" >&2
    exit 2
    ;;
esac
