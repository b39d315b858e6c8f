# shellcheck shell=bash
# Shared by ./play and ./check, which source it from the top of the project.

# install_packages [HEADING]: installs what is missing of packages.txt, or of its lines above that
# heading. With nothing missing, apt is not touched.
install_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(sed "${1:+/^# $1/,\$d}" packages.txt | grep -Ev '^(#|$)')

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [[ -d build ]] ||
            echo "This is not Debian. The build needs what Debian calls: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please install these packages as root: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    local cache=build/$1/CMakeCache.txt
    # A build folder is full of absolute paths.
    if [[ -f $cache && ! $(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache") -ef . ]]; then
        echo "The project has moved: build/$1 is made anew, with the default settings." >&2
        rm -rf "build/$1"
    fi
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --target "${2:-all}"
}
