#!/usr/bin/env bash
# install.sh GROUP...: installs whatever is missing of those groups of packages.txt.
set -euo pipefail

missing=()
while read -r group packages; do
    [[ " $* " == *" $group "* ]] || continue
    for package in $packages; do
        # One status for each architecture that has the package.
        [[ $(dpkg-query -W -f '<${db:Status-Status}>' "$package" 2>/dev/null) == *'<installed>'* ]] || missing+=("$package")
    done
done <"$(dirname "$0")/packages.txt"
((${#missing[@]})) || exit 0

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so make sure yourself that the like of these is installed: ${missing[*]}" >&2
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
