# Shared by the scripts: packages, builds, the Wine prefix and a virtual display.
# Every build lives below $QVX_BUILD_ROOT (default: build/ in the checkout), one folder per architecture.

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_root=$(realpath -m "${QVX_BUILD_ROOT:-$repo/build}")
jobs=$(nproc)

packages=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix cmake ninja-build wine wine64 xvfb xauth
    openbox xdotool imagemagick fonts-liberation fonts-wine googletest libstb-dev python3)

# Installs whatever Debian package of the toolchain is missing (needs root, as on CI).
need_packages() {
    local package missing=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "installing ${missing[*]}" >&2
    dpkg --add-architecture i386
    apt-get -qq update || true
    DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300 install --no-install-recommends \
        "${missing[@]}" >&2
}

# build_arch win32|win64: configures once, then builds incrementally.
build_arch() {
    local arch=$1 dir=$build_root/$1
    if [[ ! -f $dir/build.ninja ]]; then
        cmake -S "$repo" -B "$dir" --preset "$arch" >/dev/null
    fi
    cmake --build "$dir" -j "$jobs"
}

# wine_for win32|win64: the loader to use for that build.
wine_for() {
    if [[ $1 == win64 ]]; then
        echo /usr/lib/wine/wine64
    else
        echo "${WINE:-wine}"
    fi
}

# start_display: a private X server with a window manager, for focus and activation.
start_display() {
    local fifo number
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    display_pid=$!
    read -r number <"$fifo"
    rm -f "$fifo"
    export DISPLAY=:$number
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    sleep 0.5
}

stop_display() {
    kill "${wm_pid:-}" "${display_pid:-}" 2>/dev/null || true
}
