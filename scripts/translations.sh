#!/usr/bin/env bash
# Keeps the translations in step with the code and says what is left to translate.
#
#   scripts/translations.sh           updates translations/quizzle_*.ts from the code (lupdate,
#                                     through the build's target update_translations), then
#                                     reports, language by language
#   scripts/translations.sh --check   reports only, on copies of the .ts files brought up to
#                                     date in a temporary folder with the same lupdate command
#                                     (the build writes it to translations/lupdate-command.txt);
#                                     the sources stay as they are
#
# The report counts, for each .ts file, the texts of the code and those not translated or
# not marked finished, and names the launcher (.desktop) and AppStream lines the language
# still lacks. Exits 1 when anything is left, so that CTest (translations_complete) fails.
# lupdate's sources and options are listed in translations/CMakeLists.txt alone.
# Environment: BUILD_DIR, the configured build tree (default build; configured when missing).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=update
[[ ${1:-} == --check ]] && mode=check
build=${BUILD_DIR:-build}
desktop=assets/org.quizzle.Quizzle.desktop
metainfo=assets/org.quizzle.Quizzle.metainfo.xml

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shopt -s nullglob
ts_files=(translations/quizzle_*.ts)
[[ ${#ts_files[@]} -gt 0 ]] || { echo "translations: no translations/quizzle_*.ts" >&2; exit 1; }

[[ -f $build/CMakeCache.txt ]] || cmake -S . -B "$build" >/dev/null
if [[ $mode == update ]]; then
    cmake --build "$build" --target update_translations | grep -E '^(Updating|    )' || true
    checked=("${ts_files[@]}")
else
    command_file=$build/translations/lupdate-command.txt
    [[ -s $command_file ]] || { echo "translations: no $command_file; configure $build" >&2; exit 1; }
    mapfile -t lupdate_command <"$command_file"
    checked=()
    for ts in "${ts_files[@]}"; do
        cp "$ts" "$work/"
        checked+=("$work/${ts##*/}")
    done
    "${lupdate_command[@]}" -silent -ts "${checked[@]}"
fi

left=0
printf '%-10s %6s %10s  %s\n' language texts unfinished "launcher and AppStream lines missing"
for ts in "${checked[@]}"; do
    language=${ts##*/quizzle_}
    language=${language%.ts}
    texts=$(grep -c '<message' "$ts" || true)
    # Untranslated texts are marked unfinished too.
    unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
    missing=()
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$desktop" || missing+=("$key[$language]")
    done
    for element in name summary; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" || missing+=("<$element>")
    done
    paragraphs=$(grep -c '<p>' "$metainfo" || true)
    translated=$(grep -c "<p xml:lang=\"$language\">" "$metainfo" || true)
    ((translated == paragraphs)) || missing+=("$((paragraphs - translated)) of $paragraphs <p>")
    printf '%-10s %6s %10s  %s\n' "$language" "$texts" "$unfinished" "${missing[*]:--}"
    if ((unfinished > 0)) || ((${#missing[@]} > 0)); then
        left=1
    fi
done
if ((left)); then
    echo "translations: texts are left to translate (Qt Linguist: linguist translations/quizzle_<language>.ts)"
fi
exit "$left"
