#!/usr/bin/env bash
# A setting changed in one run is there in the next: the saved file is read back at start-up.
# Usage: SettingsSurviveRestart.sh <game executable> <scratch user dir>
set -euo pipefail
game=$1
user_dir=$2
rm -rf "$user_dir"
"$game" -headless -UserDir="$user_dir" -ExecCmds=quit >/dev/null
sed -i 's/^GraphicsQuality=1$/GraphicsQuality=0/' "$user_dir/GameUserSettings.ini"
output=$("$game" -headless -UserDir="$user_dir" "-ExecCmds=r.ViewDistanceScale, quit")
if ! grep -qF 'GraphicsQuality 0' <<<"$output" || ! grep -qF 'r.ViewDistanceScale = "0.6"' <<<"$output"; then
	echo "the stored low quality was not applied at start-up:"
	echo "$output"
	exit 1
fi
grep -qx 'GraphicsQuality=0' "$user_dir/GameUserSettings.ini"
