#!/bin/sh
# Installs whichever Debian packages of the given lists are missing. A list has one name a line.
set -eu

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian: see to it yourself that the packages in $* are installed." >&2
  exit 0
fi

missing=
for package in $(sed 's/#.*//' "$@"); do
  dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
    missing="$missing $package"
done
[ -n "$missing" ] || exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=
  echo "Installing from Debian:$missing"
else
  sudo=sudo
  echo "Installing from Debian with sudo, which may ask for your password:$missing"
fi
$sudo apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
