#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the Debian packages the build needs when they are missing.
set -euo pipefail

DUNEKART_PACKAGES=(
	build-essential cmake ninja-build pkg-config python3
	libbullet-dev libenet-dev libsdl2-dev libfreetype-dev libpng-dev
	libgtest-dev libgmock-dev libbenchmark-dev
	fonts-roboto-unhinted fonts-dejavu-core
)

dunekart_install_packages()
{
	local missing=()
	local package
	for package in "${DUNEKART_PACKAGES[@]}"; do
		if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
			missing+=("$package")
		fi
	done
	if [ ${#missing[@]} -eq 0 ]; then
		return 0
	fi
	echo "Installing missing packages: ${missing[*]}"
	if [ "$(id -u)" -eq 0 ]; then
		apt-get update -qq
		DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
	elif command -v sudo >/dev/null 2>&1; then
		sudo apt-get update -qq
		sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
	else
		echo "These Debian packages are needed: ${missing[*]}" >&2
		echo "Install them as root: apt-get install ${missing[*]}" >&2
		exit 1
	fi
}
