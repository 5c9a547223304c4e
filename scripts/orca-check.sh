#!/usr/bin/env bash
# Hears Quizzle through the Orca screen reader, as a pupil who cannot see the screen hears
# it, and checks what is said. Orca runs on a private X display with the accessibility bus
# of a private session (atspi-session.sh); its speech goes to a speech-dispatcher of our
# own whose dummy output speaks nothing, and whose log (level 5) records every message
# Orca queues. Quizzle is driven by real X keys (xdotool), 0.4 s apart: faster, and Orca
# speaks only the last.
#   orca-check.sh <quizzle binary> [language...]     (default: en de)
# Everything runs under a HOME, XDG folders, session bus and display of its own, which are
# removed at the end; an Orca the developer uses is left alone (no --replace). Exit status:
# 0 all heard as expected, 1 something was not, 77 skipped (Orca, speech-dispatcher or
# xdotool missing, or Orca did not start) - never reported as passed.
# The log of each language is kept in $ORCA_CHECK_LOGS when that is set.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

skip() {
    echo "orca-check: SKIPPED: $*" >&2
    exit 77
}

case ${ORCA_CHECK_STAGE:-} in
'')
    binary=$(realpath "${1:?usage: orca-check.sh <quizzle binary> [language...]}")
    shift
    languages=("$@")
    [[ ${#languages[@]} -gt 0 ]] || languages=(en de)
    for tool in orca speech-dispatcher xdotool Xvfb dbus-run-session; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    [[ -x /usr/lib/speech-dispatcher-modules/sd_dummy ]] || skip "speech-dispatcher's dummy module is missing"
    status=0
    for language in "${languages[@]}"; do
        work=$(mktemp -d)
        trap 'rm -rf "$work"' EXIT
        mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/state"
        mkdir -m 700 "$work/run"
        result=0
        env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
            XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" \
            XDG_RUNTIME_DIR="$work/run" ORCA_CHECK_STAGE=session ORCA_CHECK_WORK="$work" \
            ORCA_CHECK_BINARY="$binary" ORCA_CHECK_LANGUAGE="$language" \
            bash "$here/atspi-session.sh" bash "${BASH_SOURCE[0]}" || result=$?
        if [[ -n ${ORCA_CHECK_LOGS:-} ]]; then
            mkdir -p "$ORCA_CHECK_LOGS"
            cp "$work/log/speech-dispatcher.log" "$ORCA_CHECK_LOGS/speech-$language.log" 2>/dev/null || true
            cp "$work/heard.txt" "$ORCA_CHECK_LOGS/heard-$language.txt" 2>/dev/null || true
        fi
        rm -rf "$work"
        trap - EXIT
        case $result in
        0) echo "orca-check: $language: passed" ;;
        77) exit 77 ;;
        *) echo "orca-check: $language: FAILED" >&2; status=1 ;;
        esac
    done
    exit $status
    ;;
esac

# From here on: inside the private session, with DISPLAY and the accessibility bus set.
work=$ORCA_CHECK_WORK
language=$ORCA_CHECK_LANGUAGE
log=$work/log/speech-dispatcher.log
pids=()
# Stops what this run started, each by its own id; whatever is still there after two
# seconds (Orca may hang on its way out) is killed.
cleanup() {
    exec 2>/dev/null
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    local alive
    for _ in $(seq 20); do
        alive=0
        for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
        [[ $alive == 1 ]] || break
        sleep 0.1
    done
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# speech-dispatcher in the foreground on a socket of its own, the dummy module its only
# output, sound to libao's null driver.
mkdir -p "$work/speechd" "$work/log"
cat >"$work/speechd/speechd.conf" <<EOF
LogLevel 5
LogDir "$work/log"
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
DefaultLanguage "en"
EOF
echo "default_driver=null" >"$HOME/.libao"
speech-dispatcher -s -C "$work/speechd" -c unix_socket -S "$work/speechd.sock" -t 0 -l 5 \
    -L "$work/log" >"$work/speechd.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -S $work/speechd.sock ]] && break; sleep 0.1; done
[[ -S $work/speechd.sock ]] || skip "speech-dispatcher did not start"
export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0

# Everything queued to be spoken since line $1 of the log, one message a line, without
# the SSML marks Orca puts between the words.
heard_since() {
    tail -n +"$(($1 + 1))" "$log" |
        tr '\n' '\r' | grep -o 'Queueing message |[^|]*|' | sed 's/^Queueing message |//; s/|$//' |
        tr '\r' ' ' | sed 's/<[^>]*>//g; s/&lt;/</g; s/&gt;/>/g; s/&apos;/'"'"'/g; s/&quot;/"/g; s/&amp;/\&/g' ||
        true
}
lines() { wc -l <"$log"; }

orca -u "$work/orca" ${ORCA_CHECK_DEBUG:+--debug-file "$ORCA_CHECK_DEBUG"} >"$work/orca.out" 2>&1 &
pids+=($!)
started=0
for _ in $(seq 150); do
    if [[ -s $log ]] && heard_since 0 | grep -qi 'screen reader on'; then started=1; break; fi
    if ! kill -0 "${pids[-1]}" 2>/dev/null; then break; fi
    sleep 0.2
done
[[ $started == 1 ]] || skip "Orca did not start: $(tail -n 3 "$work/orca.out" | tr '\n' ' ')"

# Quizzle in the chosen language, with its settings under the private HOME.
mark=$(lines)
LANGUAGE=$language LANG=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$ORCA_CHECK_BINARY" >"$work/quizzle.out" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quizzle$' | head -n 1) ||
    { echo "orca-check: Quizzle's window did not show" >&2; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true

failures=0
step=
heard=
: >"$work/heard.txt"
# Waits until Orca has said something and then kept silent for a second, at most 8 s.
settle() {
    local before=-1 now quiet=0
    for _ in $(seq 40); do
        now=$(lines)
        if [[ $now == "$before" ]]; then
            quiet=$((quiet + 1))
            [[ $quiet -ge 5 ]] && return
        else
            quiet=0
        fi
        before=$now
        sleep 0.2
    done
}
# keys NAME KEY...: presses the keys 0.4 s apart and records what was heard after them.
keys() {
    step=$1
    shift
    local from
    from=$(lines)
    xdotool key --delay 400 "$@"
    sleep 0.4
    settle
    heard=$(heard_since "$from")
    printf '== %s (%s)\n%s\n' "$step" "$*" "$heard" >>"$work/heard.txt"
}
fail() {
    echo "orca-check: $language: $step: $*" >&2
    printf '%s\n' "$heard" | sed 's/^/    heard: /' >&2
    failures=$((failures + 1))
}
# expect TEXT: some message of the step holds TEXT (a fixed string, any case).
expect() { grep -qiF -- "$1" <<<"$heard" || fail "not heard: $1"; }
# expect_times N TEXT: TEXT is heard in exactly N messages of the step.
expect_times() {
    local n
    n=$(grep -ciF -- "$2" <<<"$heard" || true)
    [[ $n == "$1" ]] || fail "heard $n times, not $1: $2"
}
# silent_letters WORD: no message of the step is a letter of WORD, or holds WORD.
silent_letters() {
    local letter
    if grep -qiF -- "$1" <<<"$heard"; then fail "the password itself was heard"; fi
    for letter in $(grep -o . <<<"$1" | sort -u); do
        if grep -qix -- "$letter" <<<"$heard"; then fail "the letter '$letter' was heard"; fi
    done
}
words() { wc -w <<<"$heard"; }

# The texts heard, as the program and Orca say them in the language.
case $language in
de)
    t_start="Zum Beginnen drücke Plus, Minus, Stern oder Schrägstrich"
    t_times=mal t_answer="deine Antwort" t_none="noch keine Antwort" t_removed="%s entfernt"
    t_wrong="FALSCHES PASSWORT" t_accepted="Passwort angenommen!" t_correct="!!"
    t_oops="Hoppla! Deine Antwort:" t_copy="Kopieren" t_menu="Menü"
    t_who="Wer übt?" t_practising="%s übt."
    ;;
*)
    t_start="To start, press plus, minus, star or slash"
    t_times=times t_answer="your answer" t_none="no answer yet" t_removed="Removed %s"
    t_wrong="INCORRECT PASSWORD" t_accepted="Password accepted!" t_correct=" !!"
    t_oops="Oops! You entered" t_copy="Copy" t_menu="menu"
    t_who="Who is practising?" t_practising="%s is practising."
    ;;
esac

# At start: what to do.
step=start
sleep 1
settle
heard=$(heard_since "$mark")
printf '== start\n%s\n' "$heard" >>"$work/heard.txt"
expect "$t_start"

keys help F1
expect "$t_start"

# A drill: the problem, a wrong answer, the read-back, Backspace, a right answer, solve.
keys choose asterisk
problem=$(grep -o "[0-9]\+ $t_times [0-9]\+" <<<"$heard" | tail -n 1)
[[ -n $problem ]] || fail "no problem heard"
left=${problem%% *} right=${problem##* }
answer=$((left * right))
wrong=$((answer + 1))
keys wrong $(grep -o . <<<"$wrong") Return
expect "$t_oops $wrong"
keys readback-empty F3
expect "$left $t_times $right, $t_none"
first=${answer:0:1}
keys typed "$first" F3
expect "$left $t_times $right, $t_answer $first"
keys backspace BackSpace
expect "$(printf "$t_removed" "$first")"
keys right $(grep -o . <<<"$answer") Return
expect "$t_correct"
keys solve F2
expect "$t_times"

# Setup: the number fields are heard as their numbers, on focus and when they change.
keys setup F5
expect_numbers() {
    grep -qx '[0-9]\{1,3\}' <<<"$heard" || grep -q '\b[0-9]\{2,3\}\b' <<<"$heard" ||
        fail "no number heard"
}
expect_numbers
keys setup-next Tab
expect_numbers
keys setup-change End BackSpace
expect_numbers
keys setup-close Escape

# The password: letters unheard, a wrong one in one short sentence, the right one accepted
# once.
keys sheets F7
keys password-wrong q x j v Return
silent_letters qxjv
expect "$t_wrong"
[[ $(words) -le 12 ]] || fail "a wrong password took $(words) words"
keys password-clear ctrl+a BackSpace
keys password-right b l u e k i t e
silent_letters bluekite
expect_times 1 "$t_accepted"
keys password-ok Return
keys sheets-close Escape

# The report: its clipboard menu, by the Menu key and by Shift+F10, told item by item.
keys report F6
keys report-select ctrl+a
keys report-menu Menu
expect "$t_menu"
keys report-menu-item Down
expect "$t_copy"
keys report-menu-close Escape
keys report-menu-again shift+F10
expect "$t_menu"
keys report-menu-item-again Down
keys report-menu-close-again Escape
keys report-close Escape

keys quit Escape

# Pupils: with two listed in the record the first run made, "Who is practising?" comes
# before the drill; its list is named, its entries heard as they are picked, the choice
# told; F9 asks again.
for _ in $(seq 50); do kill -0 "${pids[-1]}" 2>/dev/null || break; sleep 0.1; done
sqlite3 "$XDG_DATA_HOME/Quizzle/record.sqlite" \
    "INSERT INTO pupil (name, threshold_ms, listed) VALUES ('Ann', 3000, 1), ('Ben', 3000, 1)" ||
    fail "pupils could not be listed"
mark=$(lines)
LANGUAGE=$language LANG=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$ORCA_CHECK_BINARY" >"$work/quizzle-pupils.out" 2>&1 &
pids+=($!)
step=who
timeout 20 xdotool search --sync --onlyvisible --name "^${t_who//\?/\\?}\$" >/dev/null ||
    fail "\"$t_who\" did not show"
sleep 1
settle
heard=$(heard_since "$mark")
printf '== who\n%s\n' "$heard" >>"$work/heard.txt"
expect "$t_who"
expect "1.  Ann"
keys who-number 2
expect "Ben"
keys who-arrow Up
expect "Ann"
keys who-letter b
expect "Ben"
keys who-choose Return
expect "$(printf "$t_practising" Ben)"
keys who-again F9
expect "$t_who"
keys who-keep Escape
keys quit-pupils Escape
exit $((failures > 0))
