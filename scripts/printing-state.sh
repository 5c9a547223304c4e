#!/usr/bin/env bash
# What the machine's printing looks like, to show that the printing tests leave it as they
# found it. Usage:
#   printing-state.sh save <file> <folder>    notes the state in <file>
#   printing-state.sh check <file> <folder>   fails, showing what changed, when it differs now
# <folder> is the test scheduler's folder (scripts/cups.sh): no process may name it.
#
# The state: the default destination as lpstat -d reports it, the files under /etc/cups
# (contents where this user may read them, size and time where not; subscriptions.conf is
# the scheduler's record of who listens to it, not configuration, and left out), and the
# schedulers running on the machine's configuration. A scheduler the service manager starts
# on demand (cupsd -l), as lpstat itself may do, comes and goes on its own and is left out.
set -euo pipefail

usage() {
    echo "usage: $0 save|check <file> <folder>" >&2
    exit 2
}
[[ $# -eq 3 ]] || usage
cmd=$1
file=$2
folder=$3

state() {
    echo "lpstat -d:"
    timeout 30 lpstat -d 2>&1 | sed 's/^/  /' || true

    echo "/etc/cups:"
    local path
    while IFS= read -r -d '' path; do
        if [[ -f $path && -r $path ]]; then
            echo "  $(stat -c '%n %a %U:%G' "$path") $(sha256sum <"$path" | cut -c1-16)"
        elif [[ -f $path ]]; then
            echo "  $(stat -c '%n %a %U:%G %s %Y' "$path")"
        else
            echo "  $(stat -c '%n %a %U:%G %F' "$path")"
        fi
    done < <(find /etc/cups ! -name 'subscriptions.conf*' -print0 2>/dev/null | sort -z)

    # This script and its subshell name the folder too; ps alone in $(...) runs without
    # another copy of this shell.
    local processes
    processes=$(ps -eo pid=,ppid=,user=,args=)
    processes=$(awk -v self=$$ '$1 != self && $2 != self' <<<"$processes")
    echo "schedulers on the machine's configuration:"
    awk '$4 ~ /(^|\/)cupsd$/ && !/ -[lcs] / && !/ -[lcs]$/ { print "  " $0 }' <<<"$processes"
    echo "processes of the test scheduler:"
    FOLDER=$folder awk 'index($0, ENVIRON["FOLDER"]) { print "  " $0 }' <<<"$processes"
}

case $cmd in
save) state >"$file" ;;
check)
    if [[ ! -f $file ]]; then
        echo "printing-state: nothing was saved in $file" >&2
        exit 1
    fi
    if ! diff -u --label before --label after "$file" <(state); then
        echo "printing-state: the machine's printing changed (above: - before, + after)" >&2
        exit 1
    fi
    echo "printing-state: as before"
    ;;
*) usage ;;
esac
