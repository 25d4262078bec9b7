#!/bin/bash
# The problem files' MIME type: shared-mime-info builds a database from the package's file without a word,
# the type's glob is there, and the desktop entry opens that type with the file (%f).
#   mime_test.sh MIME-XML DESKTOP-ENTRY WORKDIR
set -u
xml=$1 desktop=$2 work=$3
if ! command -v update-mime-database >/dev/null; then
    echo "update-mime-database is not installed"
    exit 0
fi
# A data folder of its own, on the search path, so that the tool has nothing to remark on.
mime=$work/mime
rm -rf "$work" && mkdir -p "$mime/packages" || exit 1
cp "$xml" "$mime/packages/brevant.xml" || exit 1
output=$(XDG_DATA_DIRS=$work XDG_DATA_HOME=$work update-mime-database "$mime" 2>&1)
status=$?
fail=0
if [[ $status -ne 0 || -n $output ]]; then
    echo "update-mime-database: status $status: $output"
    fail=1
fi
if ! grep -qx '[0-9]*:application/x-brevant-problem:\*\.brevant\.json' "$mime/globs2"; then
    echo "no glob *.brevant.json for application/x-brevant-problem in globs2:"
    cat "$mime/globs2"
    fail=1
fi
if ! grep -qx 'MimeType=\(.*;\)\?application/x-brevant-problem;.*' "$desktop"; then
    echo "the desktop entry does not name application/x-brevant-problem"
    fail=1
fi
if ! grep -q '^Exec=brevant %f$' "$desktop"; then
    echo "the desktop entry does not pass the file (%f)"
    fail=1
fi
exit $fail
