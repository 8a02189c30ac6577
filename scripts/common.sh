# Shared set-up of scripts/play and scripts/test: packages, configure, build.
# Sourced, not run.
set -euo pipefail

REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_ROOT="$REPO_ROOT/build"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 4)}"

log() { printf '[ironvaunt] %s\n' "$*" >&2; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing_packages() {
    local pkg
    grep -v '^\s*#' "$REPO_ROOT/scripts/packages.txt" | grep -v '^\s*$' | while read -r pkg; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$pkg"
        fi
    done
}

ensure_packages() {
    local missing
    missing="$(missing_packages)"
    [ -z "$missing" ] && return 0
    log "installing: $(echo $missing)"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    # shellcheck disable=SC2086
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# build_tree NAME [cmake options...]: configure once, then build incrementally.
build_tree() {
    local name="$1"; shift
    local dir="$BUILD_ROOT/$name"
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$REPO_ROOT" -B "$dir" "$@" >&2
    fi
    cmake --build "$dir" --parallel "$JOBS" >&2
    printf '%s\n' "$dir"
}
