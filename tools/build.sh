#!/usr/bin/env bash
# Installs the packages that are missing, and builds: build.sh PRESET [TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
target=${2:-all}

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' tools/packages.txt); do
        [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source fails the update, though the others may have all that is needed.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# A compiler on every core, as far as there is a gigabyte of memory for each.
compile_jobs() {
    local bytes limit
    bytes=$(($(awk '/^MemTotal/ { print $2 }' /proc/meminfo) * 1024))
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit < bytes)); then bytes=$limit; fi
    local gigabytes=$((bytes >> 30)) cores=$(nproc)
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

install_missing_packages
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" --target "$target" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(compile_jobs)}"
