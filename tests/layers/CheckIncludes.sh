#!/usr/bin/env bash
# The layers' edges, read from the include lines: only app/ includes app/; the
# helpers in base/ include nothing of ours above them; the layer over Qt knows
# no subsystem's window side; no subsystem includes another subsystem's
# window-side headers (those that include platform/), since app/ composes them;
# and the cores' sources (the arguments after the project root, as the build
# lists them), with every header of ours they reach, include no Qt header and
# nothing of platform/ or app/.
# Usage: CheckIncludes.sh ROOT [CORE_SOURCE...] (paths from ROOT)
set -uo pipefail
cd "$1"
shift
failed=0
fail() { echo "$1"; failed=1; }
includes() { sed -n 's/^#include "\([^"]*\)".*/\1/p' "$1"; }

for file in $(find base platform raster life tools io cli -name '*.h' -o -name '*.cpp'); do
    folder=${file%%/*}
    for header in $(includes "$file"); do
        target=${header%%/*}
        [ "$target" = app ] && fail "$file includes $header: only app/ reaches the window"
        [ "$folder" = base ] && [ "$target" != base ] && fail "$file includes $header: base/ stands on the standard library alone"
        if [ "$folder" = platform ]; then
            case $target in platform|base|raster) ;; *) fail "$file includes $header: platform/ is below the subsystems" ;; esac
            [ "$target" = raster ] && grep -q '^#include "platform/' "$header" && fail "$file includes $header: a window side"
        fi
        case $folder in raster|life|tools|io) ;; *) continue ;; esac
        case $target in raster|life|tools|io) ;; *) continue ;; esac
        [ "$target" = "$folder" ] && continue
        [ -f "$header" ] && grep -q '^#include "platform/' "$header" &&
            fail "$file includes $header: another subsystem's window side (app/ composes them)"
    done
done
declare -A reached
core() {
    local file=$1 source=$2
    [ -n "${reached[$file]:-}" ] && return
    reached[$file]=1
    grep -q '^#include <Q' "$file" && fail "$file includes Qt: a core ($source) stands on the standard library"
    for header in $(includes "$file"); do
        case ${header%%/*} in
        platform | app) fail "$file includes $header: a core ($source) reaches the window" ;;
        *) [ -f "$header" ] && core "$header" "$source" ;;
        esac
    done
}
for source in "$@"; do
    [ -f "$source" ] || { fail "$source: no such core source"; continue; }
    core "$source" "$source"
done
exit $failed
