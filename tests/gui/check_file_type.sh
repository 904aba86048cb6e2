#!/usr/bin/env bash
# A .fsnet file is known to the desktop as a network project and opens in the program:
# the MIME type installed with the package reads, and the desktop entry takes a file.
# Usage: check_file_type.sh DIST_LINUX_DIR
set -euo pipefail
dist=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/packages"
cp "$dist/org.flowsizer.Flowsizer.xml" "$work/packages/"
update-mime-database "$work" 2>/dev/null
grep -qx "50:application/x-flowsizer-network:\*.fsnet" "$work/globs2" ||
    { echo "FAILED: *.fsnet is not application/x-flowsizer-network"; exit 1; }
entry="$dist/org.flowsizer.Flowsizer.desktop"
desktop-file-validate "$entry"
grep -qx "MimeType=application/x-flowsizer-network;" "$entry" ||
    { echo "FAILED: the desktop entry does not open network projects"; exit 1; }
grep -qx "Exec=flowsizer %f" "$entry" || { echo "FAILED: the desktop entry takes no file"; exit 1; }
echo "network projects open in Flowsizer"
