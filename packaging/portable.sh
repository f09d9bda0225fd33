#!/bin/sh
# Makes the portable Linux folder from a configured build: the installed game, the shared
# libraries it links that a bare system may lack (found with ldd, set to look beside
# themselves), and a start script, packed as one tarball that runs wherever it is unpacked.
#   packaging/portable.sh BUILD_DIR OUTPUT.tar.gz
set -eu

build=$1
tarball=$2
name=$(basename "$tarball" .tar.gz)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
root="$stage/$name"

for component in game bundled; do
  cmake --install "$build" --prefix "$root" --strip --component "$component" >/dev/null
done
mkdir -p "$root/lib"

mkdir -p "$root/lib/fallback"

# What even a minimal Debian 12 or Ubuntu 22.04 has stays the system's: the C library, the
# compiler's runtime (a second copy breaks the graphics drivers loaded beside the game) and the
# few libraries the package manager itself needs.
system_library() {
  case "$1" in
    ld-linux*|libc.so*|libm.so*|libdl.so*|libpthread.so*|librt.so*|libresolv.so*|\
    libutil.so*|libstdc++.so*|libgcc_s.so*|libz.so*|libsystemd.so*|libzstd.so*|liblzma.so*|\
    liblz4.so*|libgcrypt.so*|libgpg-error.so*|libcap.so*|libtinfo.so*|libmd.so*|\
    libpcre2-8.so*|libffi.so*|libselinux.so*|libudev.so*|libbz2.so*) return 0 ;;
  esac
  return 1
}

# The graphics buffer library belongs with the system's graphics drivers, and this build's
# copy needs a newer C library than Ubuntu 22.04 has: it is used only where the system has none
# (a bare system, headless), as the start script decides.
fallback_library() {
  case "$1" in
    libgbm.so*|libdrm.so*|libexpat.so*|libwayland-server.so*) return 0 ;;
  esac
  return 1
}

ldd "$root/bin/glacium" | while read -r soname arrow path rest; do
  [ "$arrow" = "=>" ] && [ -f "$path" ] || continue
  system_library "$soname" && continue
  folder="$root/lib"
  if fallback_library "$soname"; then folder="$root/lib/fallback"; fi
  cp -L "$path" "$folder/$soname"
  chmod 0644 "$folder/$soname"
  patchelf --set-rpath '$ORIGIN' "$folder/$soname"
done
patchelf --set-rpath '$ORIGIN/../lib' "$root/bin/glacium"

cat >"$root/glacium" <<'SCRIPT'
#!/bin/sh
# Starts the game of this folder. Libraries of lib/fallback are used only when the system lacks
# one of them.
here=$(dirname "$(readlink -f "$0")")
for library in "$here"/lib/fallback/*; do
  name=$(basename "$library")
  if ! /sbin/ldconfig -p 2>/dev/null | grep -q "^[[:space:]]*$name "; then
    LD_LIBRARY_PATH="$here/lib/fallback${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
    export LD_LIBRARY_PATH
    break
  fi
done
exec "$here/bin/glacium" "$@"
SCRIPT
chmod 0755 "$root/glacium"

# Owner and times left out, so the same build packs to the same bytes.
mkdir -p "$(dirname "$tarball")"
tar -C "$stage" --owner=0 --group=0 --numeric-owner --mtime=@0 --sort=name -czf "$tarball" "$name"
