#!/usr/bin/env bash
# Usage: check_manpage.sh <manual page, plain or gzipped>
# The page must show without a single warning from man (groff's included) and have a NAME
# line that lexgrog, and so the whatis index and apropos, can read.
set -euo pipefail
export LC_ALL=C.UTF-8 MANWIDTH=80
page=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in man lexgrog; do
    command -v "$tool" >/dev/null || fail "$tool is missing: scripts/deps.sh test installs man-db"
done
warnings=$(man --warnings -l "$page" 2>&1 >/dev/null) || fail "man cannot show $page: $warnings"
[[ -z $warnings ]] || fail "man warns about $page:
$warnings"
name=$(lexgrog "$page" 2>&1) || fail "lexgrog cannot read the NAME line of $page: $name"
[[ $name == *'"quizzle - '* ]] || fail "the NAME line does not name quizzle: $name"
echo "OK: $name"
