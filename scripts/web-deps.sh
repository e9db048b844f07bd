#!/usr/bin/env bash
# Builds the libraries the WebAssembly build links (SDL2, SDL2_ttf with FreeType and HarfBuzz,
# SDL2_mixer with WAV only, libpng with zlib, OpenSSL's libcrypto) from Debian's source packages,
# once, into a cache folder named after their versions, the compiler's and this script's, and
# prints that folder's install prefix. A second run with the same versions reuses the build.
#
#   scripts/web-deps.sh
#
# PALOMIR_WEB_CACHE names the cache (default $XDG_CACHE_HOME/palomir/web-deps, else
# ~/.cache/palomir/web-deps). Needs Debian's emscripten and dpkg-dev (scripts/setup.sh). apt
# checks the signatures and checksums of every source it fetches.
set -euo pipefail
cd "$(dirname "$0")/.."

# Source package versions. When the archive no longer serves one (a security update replaced
# it), `apt-cache showsrc NAME` with the lists this script makes tells the versions it has.
sources=(
  libsdl2=2.26.5+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-mixer=2.6.2+dfsg-2
  freetype=2.12.1+dfsg-5+deb12u4
  harfbuzz=6.0.0+dfsg-3
  libpng1.6=1.6.39-2+deb12u5
  zlib=1:1.2.13.dfsg-1
  openssl=3.0.17-1~deb12u2
)

jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
export NODE_PATH=/usr/share/nodejs

cacheRoot=${PALOMIR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/palomir/web-deps}
key=$( (printf '%s\n' "${sources[@]}"; emcc --version | head -n 1; cat "$0"; cat scripts/web/ftmodule.h) |
  sha256sum | cut -c1-16)
root="$cacheRoot/$key"
prefix="$root/prefix"
if [ -f "$root/done" ]; then
  echo "$prefix"
  exit 0
fi

rm -rf "$root"
mkdir -p "$root/apt/parts" "$root/apt/lists/partial" "$root/src" "$prefix/include" "$prefix/lib"
echo "web-deps: building into $root ($jobs jobs); the log is $root/build.log" >&2
exec 3>&2 2>"$root/build.log"
log() { echo "web-deps: $*" >&3; }
trap 'echo "web-deps: failed; the end of $root/build.log:" >&3; tail -n 30 "$root/build.log" >&3' ERR

# -- Sources, through an apt of our own: the machine's lists stay as they are.
started=$(date +%s)
sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
  >"$root/apt/parts/src.sources"
apt=(-o "Dir::Etc::SourceParts=$root/apt/parts" -o Dir::Etc::SourceList=/dev/null
  -o "Dir::State::Lists=$root/apt/lists")
apt-get "${apt[@]}" update -qq >&2
(cd "$root/src" && apt-get "${apt[@]}" source -qq "${sources[@]}" >&2)
src() { find "$root/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }
log "sources fetched and unpacked in $(($(date +%s) - started)) s"

# Libraries are made small: a size-optimised build, and only the parts the game calls.
export CFLAGS="-Os"
export CXXFLAGS="-Os"
compile() { # compile OUT.a FLAGS... -- FILES...: every file on its own, $jobs at once.
  local out=$1 flags=() obj
  shift
  while [ "$1" != -- ]; do flags+=("$1"); shift; done
  shift
  obj=$(mktemp -d "$root/obj-XXXX")
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
    'emcc -c "$1" -o "$0/$(echo "$1" | tr / _).o" '"$(printf '%q ' "${flags[@]}")" "$obj" {} >&2
  emar rcs "$prefix/lib/$out" "$obj"/*.o
  rm -rf "$obj"
}
step() { log "$1"; stepStart=$(date +%s); }
done_step() { log "  $(($(date +%s) - stepStart)) s"; }

step zlib
z=$(src zlib)
compile libz.a -Os -- "$z"/{adler32,compress,crc32,deflate,inffast,inflate,inftrees,trees,uncompr,zutil}.c
cp "$z"/zlib.h "$z"/zconf.h "$prefix/include/"
done_step

step libpng
p=$(src libpng1.6)
cp "$p/scripts/pnglibconf.h.prebuilt" "$prefix/include/pnglibconf.h"
compile libpng.a -Os -DPNG_ARM_NEON_OPT=0 -I"$prefix/include" -- \
  "$p"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
cp "$p"/png.h "$p"/pngconf.h "$prefix/include/"
done_step

step "SDL2 (video, events, audio, timers and the software renderer)"
s=$(src libsdl2)
emcmake cmake -S "$s" -B "$root/build/sdl2" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
  -DSDL_FILESYSTEM=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_THREADS=OFF -DSDL_OPENGL=OFF \
  -DSDL_OPENGLES=OFF -DSDL_LOADSO=OFF >&2
cmake --build "$root/build/sdl2" -j "$jobs" >&2
cmake --install "$root/build/sdl2" >&2
done_step

# With the zlib above: its own copy would clash with it at the link.
step "FreeType (TrueType outlines with their hinting, anti-aliased)"
f=$(src freetype)
mkdir -p "$prefix/include/palomir"
cp scripts/web/ftmodule.h "$prefix/include/palomir/ftmodule.h"
emcmake cmake -S "$f" -B "$root/build/freetype" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_ZLIB=ON \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
  "-DCMAKE_C_FLAGS=-I$prefix/include -DFT_CONFIG_MODULES_H=\"<palomir/ftmodule.h>\"" >&2
cmake --build "$root/build/freetype" -j "$jobs" >&2
cmake --install "$root/build/freetype" >&2
done_step

step "HarfBuzz (shaping with FreeType)"
h=$(src harfbuzz)
compile libharfbuzz.a -Os -DHAVE_FREETYPE=1 -DHB_NO_MT -fno-exceptions -fno-rtti \
  -I"$prefix/include/freetype2" -- "$h/src/harfbuzz.cc"
mkdir -p "$prefix/include/harfbuzz"
cp "$h"/src/hb.h "$h"/src/hb-*.h "$prefix/include/harfbuzz/"
done_step

step SDL2_ttf
t=$(src libsdl2-ttf)
compile libSDL2_ttf.a -Os -DTTF_USE_HARFBUZZ=1 -I"$prefix/include/SDL2" \
  -I"$prefix/include/freetype2" -I"$prefix/include/harfbuzz" -- "$t/SDL_ttf.c"
cp "$t/SDL_ttf.h" "$prefix/include/SDL2/"
done_step

step "SDL2_mixer (WAV only)"
m=$(src libsdl2-mixer)
compile libSDL2_mixer.a -Os -DMUSIC_WAV -I"$prefix/include/SDL2" -I"$m/include" -I"$m/src" \
  -I"$m/src/codecs" -- "$m"/src/{mixer,music,utils,effect_position,effect_stereoreverse,effects_internal}.c \
  "$m"/src/codecs/{load_aiff,load_voc,music_wav,mp3utils}.c
cp "$m/include/SDL_mixer.h" "$prefix/include/SDL2/"
done_step

step "libcrypto (AES and the random source)"
o=$(src openssl)
# A 32-bit generic target in plain C, without threads, sockets, engines or loadable modules,
# and without the algorithms and protocols the save cipher does not use.
(cd "$o" && emconfigure ./Configure linux-generic32 --prefix="$prefix" --libdir=lib -Os \
  no-asm no-shared no-threads no-dso no-engine no-module no-sock no-ui-console no-stdio \
  no-tests no-legacy no-deprecated no-comp no-ct no-ocsp no-srp no-ts no-cms \
  no-dtls no-ssl3 no-tls1 no-tls1_1 no-tls1_2 no-tls1_3 no-dh no-dsa no-ec no-ecdh no-ecdsa \
  no-sm2 no-sm3 no-sm4 no-gost no-idea no-seed no-bf no-cast no-camellia no-aria no-chacha \
  no-poly1305 no-rc2 no-rc4 no-rc5 no-md4 no-mdc2 no-rmd160 no-whirlpool no-blake2 no-siphash \
  no-scrypt no-ocb no-siv no-cmac no-des no-async no-autoload-config no-err no-filenames \
  no-afalgeng no-padlockeng no-capieng no-pic no-ktls no-uplink no-secure-memory \
  CC=emcc AR=emar RANLIB=emranlib >&2 &&
  sed -i 's|^CROSS_COMPILE=.*|CROSS_COMPILE=|' Makefile &&
  emmake make -j "$jobs" build_generated libcrypto.a >&2 &&
  cp libcrypto.a "$prefix/lib/" && cp -r include/openssl "$prefix/include/")
done_step

echo "$(printf '%s\n' "${sources[@]}")" >"$root/versions"
touch "$root/done"
log "done in $(($(date +%s) - started)) s"
echo "$prefix"
