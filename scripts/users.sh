# SPDX-License-Identifier: MIT
# Sourced by the scripts: who builds and who plays. Root only installs: when
# run as root, the build belongs to the owner of the source tree and the game
# is played by the user who asked through sudo (or that owner), never by root.
qz_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "$(id -u)" -ne 0 ]; then
    builder=$(id -un)
    player=$builder
else
    builder=$(stat -c %U "$qz_root")
    [ "$builder" = UNKNOWN ] && builder=root
    if [ -n "${SUDO_USER-}" ] && [ "$SUDO_USER" != root ]; then
        player=$SUDO_USER
    else
        player=$builder
    fi
fi

# as USER COMMAND...: runs the command as USER (with USER's home).
as() {
    local user=$1
    shift
    if [ "$(id -un)" = "$user" ]; then
        "$@"
    else
        runuser -u "$user" -- "$@"
    fi
}
