#!/usr/bin/env bash
# The low preset forced from the command line: logged, applied to the renderer's variables, and not stored.
# Usage: QualityCommand.sh <game executable> <scratch user dir>
set -euo pipefail
game=$1
user_dir=$2
rm -rf "$user_dir"
output=$("$game" -headless -UserDir="$user_dir" \
	"-ExecCmds=trackday.graphics.quality 0, ApplyUserSettings, r.ViewDistanceScale, r.Streaming.MipBias, quit")
expect_line()
{
	if ! grep -qF -- "$1" <<<"$output"; then
		echo "missing from the game's output: $1"
		echo "$output"
		exit 1
	fi
}
expect_line 'LogConsoleResponse: Display:   GraphicsQuality 0'
expect_line 'r.ViewDistanceScale = "0.6"'
expect_line 'r.Streaming.MipBias = "2.5"'
if ! grep -qx 'GraphicsQuality=1' "$user_dir/GameUserSettings.ini"; then
	echo "the stored quality changed:"
	cat "$user_dir/GameUserSettings.ini"
	exit 1
fi
