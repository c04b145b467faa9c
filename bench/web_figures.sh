#!/usr/bin/env bash
# The browser build's figures as a phone sees them, against a bare SDL2 program built here with
# the same emcc and SDL2 library (bench/web_bare.cpp): chromium at 390x844, 3 pixels a point,
# touch, the CPU slowed 4 times for the frames, and a slow link made by the script's own server
# (bench/web_figures.mjs). Build the game first with scripts/web --build-only. Takes about five
# minutes.
#
# usage: bench/web_figures.sh [RUNS] [strong]   (RUNS of each program, taken in turn; default 3;
#        "strong" measures only the hands with Strong computer seats against the bare program;
#        PARTNERS_WEB_SITE names another built site, such as an older build's, to compare)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
site="${PARTNERS_WEB_SITE:-$root/build-web/site}"
if [ ! -f "$site/partners.wasm" ]; then
  echo "web_figures.sh: no build in $site; run scripts/web --build-only first" >&2
  exit 1
fi
runs="${1:-3}"
only="${2:-}"
case "$only" in
  '' | strong) ;;
  *)
    echo "web_figures.sh: the second word may only be 'strong', not '$only'" >&2
    exit 2
    ;;
esac
case "$runs" in
  '' | *[!0-9]* | 0)
    echo "web_figures.sh: RUNS must be a whole number above 0, not '$runs'" >&2
    exit 2
    ;;
esac
prefix="$("$root/scripts/web-deps" --print-prefix)"
# shellcheck source=../scripts/web-env
source "$root/scripts/web-env" "$(dirname "$prefix")"
bare="$root/build-web/bench-bare"
mkdir -p "$bare"
em++ -std=c++20 -Os -Wall -Wextra -Werror -I"$prefix/include/SDL2" "$root/bench/web_bare.cpp" \
  "$prefix/lib/libSDL2.a" -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -o "$bare/bare.js"
cat >"$bare/index.html" <<'PAGE'
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>bare</title>
<style>
  html, body { margin: 0; height: 100%; overflow: hidden; }
  #canvas { position: fixed; inset: 0; width: 100vw; height: 100vh; display: block; }
</style>
</head>
<body>
<canvas id="canvas"></canvas>
<script>var Module = { canvas: document.getElementById('canvas') };</script>
<script async src="bare.js"></script>
</body>
</html>
PAGE
# shellcheck source=../tests/web/serve_site.sh
. "$root/tests/web/serve_site.sh"
npm_for_puppeteer "$root/tests/web"
node "$root/bench/web_figures.mjs" "$site" "$bare" "$runs" ${only:+"$only"}
