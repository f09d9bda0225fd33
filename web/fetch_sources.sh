#!/usr/bin/env bash
# Unpacks the Debian source packages that the web build compiles with emcc into DIR/src.
# The deb-src entries come from this machine's own apt sources, written into a private list
# under DIR so the system's apt configuration is left as it is.
set -euo pipefail
dir=$(realpath -m "$1"); shift
mkdir -p "$dir/apt/lists/partial" "$dir/apt/cache/archives/partial" "$dir/apt/parts" "$dir/src"
missing=()
for pkg in "$@"; do [ -e "$dir/src/$pkg.fetched" ] || missing+=("$pkg"); done
[ ${#missing[@]} -eq 0 ] && exit 0
list=$dir/apt/sources.list
: >"$list"
shopt -s nullglob
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$list"
done
for f in /etc/apt/sources.list.d/*.sources; do
  # deb822 stanzas: offer each "deb" stanza again as a "deb-src" one.
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:[^\n]*deb([ \t\n]|$)/ && !/(^|\n)Enabled:[ \t]*no/ {
         sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >"$dir/apt/parts/$(basename "$f")"
done
apt_opts=(-o Dir::Etc::SourceList="$list" -o Dir::Etc::SourceParts="$dir/apt/parts"
          -o Dir::State::Lists="$dir/apt/lists" -o Dir::Cache="$dir/apt/cache"
          -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
apt-get "${apt_opts[@]}" -qq update
cd "$dir/src"
for pkg in "${missing[@]}"; do
  apt-get "${apt_opts[@]}" -qq source "$pkg"
  touch "$pkg.fetched"
done
