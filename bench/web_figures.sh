#!/usr/bin/env bash
# Measures the browser build in build-web/site (scripts/web --build-only builds it): serves it
# on a free loopback port and runs bench/web_figures.mjs against it. Takes about a minute.
#
# usage: bench/web_figures.sh [SITE_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
site="${1:-$root/build-web/site}"
if [ ! -f "$site/partners.wasm" ]; then
  echo "web_figures.sh: no build in $site; run scripts/web --build-only first" >&2
  exit 1
fi
web="$root/tests/web"
if [ ! -f "$web/node_modules/.package-lock.json" ]; then
  (cd "$web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
log="$(mktemp)"
/usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
port=""
for _ in $(seq 100); do
  port="$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$log" | head -1)"
  [ -n "$port" ] && break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "web_figures.sh: the page's server did not start" >&2
  exit 1
fi
node "$root/bench/web_figures.mjs" "http://127.0.0.1:$port/" "$site"
