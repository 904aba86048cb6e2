#!/bin/sh
# An output named on the command line that is a file the command reads is refused with
# exit status 3, and that file keeps every byte; so is a settings file that is a catalogue,
# with exit status 2 before the window starts.
# Usage: output_over_input.sh FLOWSIZER_CLI DATA_DIR PROJECT
set -eu
cli=$1
data=$2
project=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0

# The project, the catalogues and a link to the round one, as they were shipped.
fresh() {
    cd "$root"
    rm -rf work
    mkdir -p work/data
    cp "$data"/*.txt work/data/
    cp "$project" work/fork.fsnet
    ln -s data/RoundDuct.txt work/round-link.txt
    cd work
}

# CASE FILE WORD...: flowsizer-cli WORD... must refuse to write over FILE.
refused() {
    name=$1 victim=$2
    shift 2
    fresh
    cp "$victim" "$root/before"
    status=0
    "$cli" "$@" >/dev/null 2>"$root/err" || status=$?
    [ "$status" = 3 ] || { echo "FAIL: $name: exit $status, not 3" >&2; failures=$((failures + 1)); }
    grep -q "^Не удалось записать файл «.*»: это входной файл\( «.*»\)\?, его нельзя заменить$" "$root/err" ||
        { echo "FAIL: $name: $(cat "$root/err")" >&2; failures=$((failures + 1)); }
    cmp -s "$root/before" "$victim" || { echo "FAIL: $name: file changed" >&2; failures=$((failures + 1)); }
}

refused "network note over its project" fork.fsnet network fork.fsnet --dir data --pdf fork.fsnet
refused "network note over its project by another path" fork.fsnet \
    network fork.fsnet --dir data --pdf ./data/../fork.fsnet
refused "network note over a catalogue by a link" data/RoundDuct.txt \
    network fork.fsnet --dir data --pdf round-link.txt
refused "chart over its catalogue" data/RoundDuct.txt chart --dir data --svg data/RoundDuct.txt
refused "chart over its catalogue by a link" data/RoundDuct.txt \
    chart --dir data --png round-link.txt

# A name that is no UTF-8 is written byte for byte, and a link by such a name to a file
# the command reads is refused like any other.
odd=$(printf 'chart-\377\376.svg')
fresh
"$cli" chart --dir data --svg "$odd" && [ -s "$odd" ] && [ "$(ls | grep -c '^chart-')" = 1 ] ||
    { echo "FAIL: a name that is no UTF-8 changed: $(ls)" >&2; failures=$((failures + 1)); }
fresh
ln -s data/RoundDuct.txt "$(printf 'round-\377.txt')"
refused_odd=$(printf 'round-\377.txt')
cp data/RoundDuct.txt "$root/before"
status=0
"$cli" chart --dir data --svg "$refused_odd" >/dev/null 2>"$root/err" || status=$?
[ "$status" = 3 ] && cmp -s "$root/before" data/RoundDuct.txt ||
    { echo "FAIL: a link named in no UTF-8 got past: exit $status" >&2; failures=$((failures + 1)); }

# A catalogue the project does not read may be written over, as any other file.
fresh
"$cli" network fork.fsnet --dir data --pdf data/BrickDuct.txt ||
    { echo "FAIL: a file the command does not read is refused" >&2; failures=$((failures + 1)); }

# A settings file that is a catalogue, by its name, another path or a link.
for settings in data/RoundDuct.txt ./data/../data/Duct.txt round-link.txt; do
    fresh
    cp data/RoundDuct.txt "$root/round" && cp data/Duct.txt "$root/rect"
    status=0
    "$cli" form --dir data --settings "$settings" Qedit=1000 close >/dev/null 2>"$root/err" ||
        status=$?
    [ "$status" = 2 ] || { echo "FAIL: settings $settings: exit $status, not 2" >&2; failures=$((failures + 1)); }
    grep -q "^Файл настроек «$settings» — это каталог «.*»; укажите другой файл настроек$" "$root/err" ||
        { echo "FAIL: settings $settings: $(cat "$root/err")" >&2; failures=$((failures + 1)); }
    cmp -s "$root/round" data/RoundDuct.txt && cmp -s "$root/rect" data/Duct.txt ||
        { echo "FAIL: settings $settings: a catalogue changed" >&2; failures=$((failures + 1)); }
done
fresh
"$cli" form --dir data --settings data/settings.ini Qedit=1000 close >/dev/null ||
    { echo "FAIL: a settings file beside the catalogues is refused" >&2; failures=$((failures + 1)); }

[ "$failures" = 0 ]
