#!/bin/bash
# labelled-drive.sh WINE-EXEC WINESERVER PROGRAM: runs a test program while drive C: of the test prefix
# has the label "Scans disk". The system reads drive labels when its services start: the label is set and
# the services are let end before the program runs, and the same again to take the label away.
wine_exec=$1
server=${WINESERVER:-$2} # the 32-bit run gives its own
program=$3
"$wine_exec" "$program" --set-label "Scans disk" || exit 1
"$server" -w
"$wine_exec" "$program"
result=$?
"$wine_exec" "$program" --set-label ""
"$server" -w
exit $result
