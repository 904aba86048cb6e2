#!/bin/sh
# Where `flowsizer-cli form` (and so the window) keeps its settings and finds its catalogues
# when neither --settings nor --dir is given. Usage: file_places.sh FLOWSIZER_CLI DATA_DIR
set -eu
cli=$1
data=$2
root=$(mktemp -d)
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
chmod 755 "$root"
failures=0

fail() {
    echo "FAIL: $1" >&2
    failures=$((failures + 1))
}

# A fresh user: HOME and the two XDG folders in a new folder under $root.
new_user() {
    user=$root/$1
    mkdir -p "$user/home" "$user/work"
    export HOME=$user/home XDG_CONFIG_HOME=$user/config XDG_DATA_HOME=$user/data
}

# An installation under PREFIX: bin/flowsizer-cli and the default catalogues.
install_into() {
    mkdir -p "$1/bin" "$1/share/flowsizer"
    cp "$cli" "$1/bin/"
    cp "$data"/*.txt "$1/share/flowsizer/"
}

# Runs PROGRAM form in FOLDER with the remaining words as steps; the output is in $out.
form_in() {
    folder=$1 program=$2
    shift 2
    out=$(cd "$folder" && "$program" form "$@")
}

expect_line() {
    printf '%s\n' "$out" | grep -qx -- "$2" || fail "$1: no line '$2' in the output"
}

# An installed program started from a folder without catalogues: the settings go to the
# per-user configuration folder and the window closes; the catalogues are seeded into the
# per-user data folder.
new_user installed
install_into "$user/usr"
form_in "$user/work" "$user/usr/bin/flowsizer-cli" tEdit=25 close
expect_line installed closed
expect_line installed "DuctCb=150x100"
grep -qx "t=25" "$XDG_CONFIG_HOME/flowsizer/settings.ini" || fail "installed: t=25 not in the per-user settings"
[ ! -e "$user/usr/bin/settings.ini" ] || fail "installed: settings written beside the program"
for name in Duct.txt BrickDuct.txt RoundDuct.txt; do
    cmp -s "$data/$name" "$XDG_DATA_HOME/flowsizer/$name" || fail "installed: $name not seeded"
done
# The next start reads them back; a catalogue the user edited is not overwritten.
printf ' 0.5 0.4\n' >"$XDG_DATA_HOME/flowsizer/Duct.txt"
form_in "$user/work" "$user/usr/bin/flowsizer-cli"
expect_line "second start" "tEdit=25"
expect_line "second start" "DuctCb=400x500"

# A settings file beside an installed program is still used and written.
new_user beside
install_into "$user/usr"
printf '[main]\r\nt=30\r\n' >"$user/usr/bin/settings.ini"
form_in "$user/work" "$user/usr/bin/flowsizer-cli" VEdit=7 close
expect_line beside "tEdit=30"
grep -q "^v=7" "$user/usr/bin/settings.ini" || fail "beside: v=7 not written beside the program"
[ ! -e "$XDG_CONFIG_HOME/flowsizer/settings.ini" ] || fail "beside: per-user settings written"

# Catalogues in the working folder win over the per-user ones, whatever their letter case.
new_user working
install_into "$user/usr"
cp "$data/RoundDuct.txt" "$data/BrickDuct.txt" "$user/work/"
printf ' 0.3 0.2\n' >"$user/work/duct.txt"
form_in "$user/work" "$user/usr/bin/flowsizer-cli"
expect_line working "DuctCb=200x300"
[ ! -e "$XDG_DATA_HOME/flowsizer" ] || fail "working: per-user catalogues seeded"

# A build or portable folder: settings beside the program while the folder is writable,
# in the per-user folder when it is not (checked as an ordinary user, root writes anyway).
new_user portable
mkdir -p "$user/build"
cp "$cli" "$user/build/"
form_in "$user/work" "$user/build/flowsizer-cli" --dir "$data" tEdit=21 close
grep -qx "t=21" "$user/build/settings.ini" || fail "portable: settings not beside the program"

new_user readonly
mkdir -p "$user/build" "$XDG_CONFIG_HOME"
cp "$cli" "$user/build/"
chmod 555 "$user/build"
chmod -R 777 "$user/home" "$user/work" "$XDG_CONFIG_HOME"
as_user=""
if [ "$(id -u)" -eq 0 ]; then
    as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
out=$(cd "$user/work" && HOME=$HOME XDG_CONFIG_HOME=$XDG_CONFIG_HOME \
    $as_user "$user/build/flowsizer-cli" form --dir "$data" tEdit=22 close) ||
    fail "read-only: the form failed"
expect_line read-only closed
grep -qx "t=22" "$XDG_CONFIG_HOME/flowsizer/settings.ini" || fail "read-only: t=22 not in the per-user settings"

[ "$failures" -eq 0 ] && echo "all file places as expected"
exit "$failures"
