# shellcheck shell=bash disable=SC2034 # the variables are for the scripts that source this
# Shared by scripts/dist and scripts/check-packaging (sourced, not run).

FIBSUM_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FIBSUM_DIST_DIR="$FIBSUM_ROOT/dist"
# The packaging builds have their own build folders, so that they never change the cache of the
# everyday build/release one.
FIBSUM_LINUX_BUILD="$FIBSUM_ROOT/build/dist-linux"
FIBSUM_WINDOWS_BUILD="$FIBSUM_ROOT/build/dist-windows"

say() { printf '%s\n' "$*"; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

# fibsum_have_preset NAME: is NAME a configure preset of the project?
fibsum_have_preset() {
    local listing
    listing="$(cd "$FIBSUM_ROOT" && cmake --list-presets=configure 2>&1)" \
        || die "cmake --list-presets failed: $listing"
    grep -Eq "^[[:space:]]+\"$1\"" <<<"$listing"
}

# fibsum_ensure_packages PKG...: installs the Debian packages that are not installed yet, with
# apt-get as root or through sudo.
fibsum_ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        if [[ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" != "install ok installed" ]]; then
            missing+=("$pkg")
        fi
    done
    ((${#missing[@]})) || return 0
    say "Installing missing Debian packages: ${missing[*]}"
    local sudo=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "not root and no sudo: install ${missing[*]} by hand"
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q \
        || die "apt-get update failed"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}" || die "apt-get install ${missing[*]} failed"
}

# fibsum_project_version: the version in the top-level project() call.
fibsum_project_version() {
    sed -nE 's/^project\(fibsum VERSION ([0-9]+\.[0-9]+\.[0-9]+).*/\1/p' "$FIBSUM_ROOT/CMakeLists.txt"
}
