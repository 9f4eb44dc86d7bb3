#!/usr/bin/env bash
# Runs the README's test command as a new user would: in a fresh minimal Debian 12 root made with
# debootstrap from this machine's package sources, on a clone of the current commit. It fails when a
# new user's set-up would fail (a package missing from tools/setup-packages.sh, a step that needs
# something only a developer's machine has). Needs root (debootstrap, chroot, mount, unshare).
# The root has the Czech locale of a Czech desktop (cs_CZ.UTF-8), so the tests of numbers under a
# decimal comma run there too. It prints one line per step and the tests' summary (the test command
# runs quiet, VARHELIN_QUIET); a step that fails prints its whole log.
# Everything it makes lives below one temporary folder that is unmounted and removed on every exit.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
test_command="bash tools/run-tests.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-check: needs root (debootstrap, chroot, mount): sudo bash tools/fresh-check.sh" >&2
  exit 2
fi
command -v debootstrap >/dev/null || { echo "fresh-check: needs debootstrap (apt-get install debootstrap)" >&2; exit 2; }
# Every mount of the check happens in a mount namespace of its own whose propagation is private, so
# none is ever seen outside it. Where / is shared (every systemd machine), the bind mount of /dev
# would otherwise pass the tmpfs mounted on the root's dev/shm on to the host's own /dev/shm.
if [ -z "${VARHELIN_FRESH_CHECK_NAMESPACE:-}" ]; then
  exec env VARHELIN_FRESH_CHECK_NAMESPACE=1 unshare --mount --propagation private bash "$repo/tools/fresh-check.sh" "$@"
fi
grep -qF "    $test_command" README.md || { echo "fresh-check: the README no longer names '$test_command'" >&2; exit 2; }

# The machine's own Debian mirror, so the fresh root sees the same packages as this machine.
sources=/etc/apt/sources.list.d/debian.sources
mirror=$(sed -n 's/^URIs: *\([^ ]*debian\)\/\?$/\1/p' "$sources" 2>/dev/null | head -n1)
mirror=${mirror:-http://deb.debian.org/debian}

work=$(mktemp -d /var/tmp/varhelin-fresh.XXXXXX)
root="$work/root"
cleanup() {
  # Deepest mounts first; a busy one is detached lazily so the removal below never follows it.
  for m in $(findmnt -rno TARGET | grep -F "$root/" | sort -r); do umount "$m" 2>/dev/null || umount -l "$m"; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start=$SECONDS
# Runs a step with its output in LOG, which is printed whole when the step fails.
logged() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { local status=$?; cat "$log" >&2; return $status; }
}
echo "fresh-check: debootstrap bookworm from $mirror into $root"
logged "$work/debootstrap.log" debootstrap --variant=minbase --include=locales bookworm "$root" "$mirror"
if [ -f "$sources" ]; then
  rm -f "$root/etc/apt/sources.list"
  cp "$sources" "$root/etc/apt/sources.list.d/"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
# debootstrap writes no hosts file; an installed Debian's names localhost, which X's clients look up.
printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' >"$root/etc/hosts"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/dev/shm"
echo 'cs_CZ.UTF-8 UTF-8' >>"$root/etc/locale.gen"
logged "$work/locale-gen.log" chroot "$root" /usr/sbin/locale-gen
echo "fresh-check: base system with the Czech locale ready after $((SECONDS - start)) s"

git clone -q --no-hardlinks "$repo" "$root/root/varhelin"
git -C "$root/root/varhelin" checkout -q "$(git rev-parse HEAD)"
echo "fresh-check: running '$test_command' in the fresh root on commit $(git rev-parse --short HEAD)"
# The environment of a user's terminal, with the runtime folder that a login session has.
mkdir -p -m 700 "$root/run/user/0"
status=0
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 XDG_RUNTIME_DIR=/run/user/0 VARHELIN_QUIET=1 /bin/bash -c "cd /root/varhelin && $test_command" || status=$?
echo "fresh-check: $( [ $status -eq 0 ] && echo passed || echo "FAILED ($status)" ) after $((SECONDS - start)) s"
exit $status
