#!/usr/bin/env bash
# The layers' edges, read from the include lines: only app/ includes app/; the
# helpers in base/ include nothing of ours above them; the layer over Qt knows
# no subsystem's window side; and no subsystem includes another subsystem's
# window-side headers (those that include platform/), since app/ composes them.
set -uo pipefail
cd "$1"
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
exit $failed
