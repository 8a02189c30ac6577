#!/usr/bin/env bash
# The include check on small trees: it passes a clean one and fails each forbidden include.
set -euo pipefail

check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check-game-includes"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# expected status, then the line written into game/rule.cpp
cases=(
    '0 #include "game/CXGameHandler.h"'
    '0 #include "engine/core/CXEngineLog.h"'
    '0 #include "stage/scene.h"'
    '0 // not an include of "app/x.h"'
    '1 #include "engine/core/CXExternalRoot.h"'
    '1 #include "engine/core/CXInternalRoot.h"'
    '1 #include "app/CXTutorTipSystem.h"'
    '1 #include "gamegfx/CXGObjTexInfoProvider.h"'
    '1 #include "platform/AppGameLayer.h"'
    '1 #include "stage/sdl/window.h"'
    '1   #  include <platform/AppGUILayer.h>'
)

for entry in "${cases[@]}"; do
    expected="${entry%% *}"
    line="${entry#* }"
    tree="$work/tree"
    rm -rf "$tree"
    mkdir -p "$tree/game/sub"
    printf '#include "game/CXGameUnit.h"\n' >"$tree/game/clean.h"
    printf '%s\n' "$line" >"$tree/game/sub/rule.cpp"
    status=0
    "$check" "$tree" >/dev/null 2>&1 || status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "FAIL: '$line' gave $status, expected $expected" >&2
        failures=$((failures + 1))
    fi
done

# A tree without game/ is a usage error, not a pass.
status=0
"$check" "$work/none" >/dev/null 2>&1 || status=$?
if [ "$status" -ne 2 ]; then
    echo "FAIL: a tree without game/ gave $status, expected 2" >&2
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "include check: all cases pass"
exit "$failures"
