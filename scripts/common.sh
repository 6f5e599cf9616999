# Shared by the scripts of this folder; to be sourced.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${QUILLORY_PRESET:-default}
if [ "$preset" = default ]; then build=$root/build; else build=$root/build-$preset; fi

# Installs the packages of packages.txt that this machine lacks.
install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")

    if ! grep -qsx 'ID=debian' /etc/os-release; then
        name_missing_tools
        return
    fi
    for package in "${wanted[@]}"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Other distributions name their packages differently, so there the scripts only say what they miss.
name_missing_tools() {
    local missing=() name
    for name in cmake ninja c++ pkg-config; do
        command -v "$name" >/dev/null || missing+=("$name")
    done
    for name in Qt6Widgets Qt6WebEngineWidgets sqlcipher gtest gmock; do
        pkg-config --exists "$name" 2>/dev/null || missing+=("$name")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Not found: ${missing[*]}. scripts/packages.txt lists what is needed, under Debian's names." >&2
    fi
}

# Builds the given targets, or everything.
build_targets() {
    [ -f "$build/build.ninja" ] || (cd "$root" && cmake --preset "$preset")
    cmake --build "$build" --target "${@:-all}"
}
