#!/usr/bin/env bash
# A CUPS scheduler with a cups-pdf queue "PDF" as the default printer, and a stopped
# queue "QuizzleStopped", for the printing tests. Usage: cups.sh start|stop [user]   or   cups.sh outdir
#
# start: starts cupsd in the background unless one already answers (there is no systemd
#        here), adds or refreshes the queue, and waits until it accepts jobs.
# stop:  stops the cupsd that start launched, by its process id, once the last user is gone.
# user:  a name for the caller (the test build folder), so that two test runs on one
#        machine share the scheduler and the first to finish does not pull it from under
#        the other.
# outdir: prints the folder the queue writes its PDF files to.
#
# Installs nothing: scripts/deps.sh test brings cups, printer-driver-cups-pdf and
# poppler-utils. Runs the privileged steps as root, or through sudo for an ordinary user.
set -euo pipefail

out_dir=/var/spool/cups-pdf/quizzle
queue=PDF
stopped_queue=QuizzleStopped
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
pdf_conf=/etc/cups/cups-pdf.conf
state_dir=${TMPDIR:-/tmp}/quizzle-cups-$(id -u)
pid_file=$state_dir/cupsd.pid
users_dir=$state_dir/users

say() { echo "cups: $*" >&2; }

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        say "need root or sudo to run the print scheduler"
        exit 1
    fi
    as_root=(sudo -n)
fi

user_token() { printf '%s' "${1:-default}" | md5sum | cut -c1-16; }

scheduler_answers() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }

queue_ready() {
    lpstat -p "$queue" 2>/dev/null | grep -q 'enabled' &&
        lpstat -a "$queue" 2>/dev/null | grep -q 'accepting' &&
        lpstat -d 2>/dev/null | grep -q ": $queue\$"
}

our_cupsd_alive() {
    [[ -s $pid_file ]] && "${as_root[@]}" kill -0 "$(cat "$pid_file")" 2>/dev/null
}

start_scheduler() {
    if scheduler_answers; then
        return
    fi
    local log=$state_dir/cupsd.log
    # Its own session, and neither the output nor the lock of this script: the test
    # runner waits for its tests' output to close, and the next caller for the lock.
    "${as_root[@]}" setsid /usr/sbin/cupsd -f </dev/null >>"$log" 2>&1 9>&- &
    echo $! >"$pid_file"
    for _ in $(seq 100); do
        scheduler_answers && return
        if ! our_cupsd_alive; then
            say "cupsd stopped right after starting; its log:"
            cat "$log" >&2 || true
            exit 1
        fi
        sleep 0.1
    done
    say "cupsd did not answer within 10 s"
    exit 1
}

set_output_folder() {
    "${as_root[@]}" mkdir -p "$out_dir"
    "${as_root[@]}" chmod 1777 "$out_dir"
    if ! grep -qx "Out $out_dir" "$pdf_conf"; then
        "${as_root[@]}" sed -i -E "s|^#?Out .*|Out $out_dir|" "$pdf_conf"
        grep -qx "Out $out_dir" "$pdf_conf" || echo "Out $out_dir" | "${as_root[@]}" tee -a "$pdf_conf" >/dev/null
    fi
}

# CUPS warns on every queue made from a PPD file; cups-pdf has nothing else to offer.
lpadmin_quiet() {
    "${as_root[@]}" lpadmin "$@" 2> >(grep -v 'Printer drivers are deprecated' >&2 || true)
}

add_queue() {
    if ! lpstat -p "$queue" >/dev/null 2>&1; then
        lpadmin_quiet -p "$queue" -v cups-pdf:/ -P "$ppd"
    fi
    # The cairo renderer keeps the text of a PDF readable to pdftotext; the queue's own
    # options outrank cups-pdf.conf: label every file with its job, name it after the title.
    "${as_root[@]}" lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo \
        -o Label=2 -o TitlePref=1
    "${as_root[@]}" cupsenable "$queue"
    "${as_root[@]}" cupsaccept "$queue"
    "${as_root[@]}" lpadmin -d "$queue"
    # A queue that is stopped and refuses jobs, for the tests of a printer that cannot
    # print; it never becomes the default.
    if ! lpstat -p "$stopped_queue" >/dev/null 2>&1; then
        lpadmin_quiet -p "$stopped_queue" -v cups-pdf:/ -P "$ppd"
    fi
    "${as_root[@]}" cupsdisable "$stopped_queue"
    "${as_root[@]}" cupsreject "$stopped_queue"
    for _ in $(seq 100); do
        queue_ready && return
        sleep 0.1
    done
    say "queue $queue is not ready:"
    lpstat -t >&2 || true
    exit 1
}

start() {
    for tool in /usr/sbin/cupsd lpadmin lpstat cupsenable cupsaccept; do
        if ! command -v "$tool" >/dev/null; then
            say "$tool is missing; run scripts/deps.sh test"
            exit 1
        fi
    done
    if [[ ! -f $ppd || ! -f $pdf_conf ]]; then
        say "cups-pdf is missing; run scripts/deps.sh test"
        exit 1
    fi
    mkdir -p "$users_dir"
    touch "$users_dir/$(user_token "${1:-}")"
    set_output_folder
    start_scheduler
    add_queue
    say "queue $queue ready, files in $out_dir"
}

stop() {
    rm -f "$users_dir/$(user_token "${1:-}")"
    if [[ -d $users_dir ]] && [[ -n $(ls -A "$users_dir") ]]; then
        say "scheduler left running for other test runs"
        return
    fi
    if our_cupsd_alive; then
        local pid
        pid=$(cat "$pid_file")
        "${as_root[@]}" kill "$pid"
        for _ in $(seq 50); do
            "${as_root[@]}" kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    rm -f "$pid_file"
}

mkdir -p "$state_dir"
cmd=${1:-}
shift || true
# One caller at a time, so that a start and a stop of two test runs do not cross.
exec 9>"$state_dir/lock"
flock 9
case $cmd in
start) start "$@" ;;
stop) stop "$@" ;;
outdir) echo "$out_dir" ;;
*)
    echo "usage: $0 start|stop [user] | outdir" >&2
    exit 2
    ;;
esac
