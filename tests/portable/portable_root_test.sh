#!/bin/sh
# The portable folder unpacked in a bare Debian 12 (a minbase debootstrap, made once and kept
# in the build folder) plays a level headless there. Skipped, with the reason, where no such
# root can be made: not root, no debootstrap, or no Debian mirror reachable.
#   portable_root_test.sh SOURCE_DIR BUILD_DIR ROOT_CACHE
set -u

source_dir=$1
build_dir=$2
root=$3
# debootstrap's own default mirror unless DEBIAN_MIRROR names another.
mirror=${DEBIAN_MIRROR:-}
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

[ "$(id -u)" -eq 0 ] || skip "making and entering a minimal root needs root"
for tool in debootstrap chroot unshare patchelf objdump; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tarball="$scratch/glacium-portable.tar.gz"
"$source_dir/packaging/portable.sh" "$build_dir" "$tarball" || fail "portable.sh failed"

# Ubuntu 22.04 has glibc 2.35: nothing the folder always loads may need a newer symbol version.
mkdir "$scratch/unpacked"
tar -C "$scratch/unpacked" -xzf "$tarball"
folder=$(ls -d "$scratch"/unpacked/*)
newest=$(objdump -T "$folder"/bin/glacium "$folder"/lib/*.so* | grep -o 'GLIBC_2\.[0-9]*' |
         sed 's/GLIBC_//' | sort -t. -k2 -n | tail -n 1)
echo "newest glibc symbol version needed: $newest"
[ "${newest#2.}" -le 35 ] || fail "needs glibc $newest, newer than Ubuntu 22.04's 2.35"

if [ ! -x "$root/bin/sh" ]; then
  echo "making a minimal Debian 12 root in $root (once)"
  rm -rf "$root.partial"
  debootstrap --variant=minbase bookworm "$root.partial" $mirror >"$scratch/debootstrap.log" 2>&1 ||
    { tail -n 5 "$scratch/debootstrap.log"; rm -rf "$root.partial";
      skip "debootstrap could not make a root (no Debian mirror reachable?)"; }
  mv "$root.partial" "$root"
fi
# The root must stay bare for the test to mean anything.
if ls "$root"/usr/lib/*/libSDL2* >/dev/null 2>&1; then fail "$root has SDL2 installed"; fi

inside=/tmp/glacium-portable-$$
mkdir -p "$root$inside"
tar -C "$root$inside" -xzf "$tarball"
name=$(basename "$folder")
# A private mount of /proc, gone with the namespace, so nothing is left mounted on a failure.
summary=$(unshare --mount --propagation private sh -c '
  mount -t proc proc "$1/proc" && exec chroot "$1" "$2/glacium" --headless --level 1 \
    --seconds 5 --frame-dt 0.1 --size 320x180 --prefs "$3/settings.json" \
    --screenshot "$3/last.png"' sh "$root" "$inside/$name" "$inside" 2>"$scratch/stderr")
status=$?
png=$(test -s "$root$inside/last.png" && echo yes)
rm -rf "${root:?}$inside"
cat "$scratch/stderr"
echo "summary: $summary"
[ "$status" -eq 0 ] || fail "the game exited with status $status in the bare root"
case "$summary" in
  *'"scene":"TestScene"'*) ;;
  *) fail "no level summary" ;;
esac
[ "$png" = yes ] || fail "no screenshot written"
echo "the portable folder played level 1 in a bare Debian 12 root"
