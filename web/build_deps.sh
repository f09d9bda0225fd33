#!/usr/bin/env bash
# Builds the libraries the game links, from their Debian sources, for the web with emcc, and
# installs them into DIR/prefix. Each one leaves a stamp, so a second run builds nothing.
set -euo pipefail
dir=$(realpath -m "$1")
here=$(cd "$(dirname "$0")" && pwd)
prefix=$dir/prefix
jobs=${JOBS:-6}
mkdir -p "$prefix" "$dir/stamps" "$dir/build"

"$here/fetch_sources.sh" "$dir" libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype box2d \
  nlohmann-json3 fmtlib cli11

# build NAME SOURCE-PACKAGE CMAKE-OPTIONS...
# The stamp holds the options it was built with, so changed options build the library again.
build() {
  local name=$1 pkg=$2; shift 2
  [ -e "$dir/stamps/$name" ] && [ "$(cat "$dir/stamps/$name")" = "$*" ] && return 0
  local src
  src=$(find "$dir/src" -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -n 1)
  echo "web deps: building $name from $(basename "$src")"
  rm -rf "$dir/build/$name"
  emcmake cmake -S "$src" -B "$dir/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$dir/build/$name.log" 2>&1 ||
    { tail -n 30 "$dir/build/$name.log"; return 1; }
  cmake --build "$dir/build/$name" -j "$jobs" >>"$dir/build/$name.log" 2>&1 &&
    cmake --install "$dir/build/$name" >>"$dir/build/$name.log" 2>&1 ||
    { tail -n 30 "$dir/build/$name.log"; return 1; }
  printf '%s\n' "$*" >"$dir/stamps/$name"
}

build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# PNG through the built-in stb decoder and SVG through the built-in rasteriser: no zlib or libpng.
# With stb nothing vendored is built; the setting only stops the package file from asking for a
# libjpeg and libpng that are not used. The game's pictures are SVG and PNG: the other readers
# would only add to the download.
build sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF
build sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# The game's sounds are WAV files: the other decoders would only add to the download.
build sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=
build box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build nlohmann_json nlohmann-json3 -DJSON_BuildTests=OFF
build fmt fmtlib -DFMT_TEST=OFF -DFMT_DOC=OFF
build cli11 cli11 -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF

# SDL2 names its static library SDL2::SDL2 as well; the add-on libraries of this version name
# theirs only NAME::NAME-static, so their package files get the same alias here.
for name in SDL2_image SDL2_ttf SDL2_mixer; do
  config=$prefix/lib/cmake/$name/${name}Config.cmake
  grep -q "glacium alias" "$config" || cat >>"$config" <<ALIAS
# glacium alias: the static library under the plain name
if(TARGET $name::$name-static AND NOT TARGET $name::$name)
  add_library($name::$name INTERFACE IMPORTED)
  set_target_properties($name::$name PROPERTIES INTERFACE_LINK_LIBRARIES $name::$name-static)
endif()
ALIAS
done
