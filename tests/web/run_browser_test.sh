#!/usr/bin/env bash
# Serves the built page on a free loopback port and runs the browser test against it, with
# puppeteer-core from npm driving the system's chromium (its own browser is never downloaded).
#
# usage: tests/web/run_browser_test.sh SITE_DIR OUTPUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
site="$1"
out="$2"
mkdir -p "$out"

if [ ! -f "$here/node_modules/.package-lock.json" ] ||
  [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
  (cd "$here" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi

# Any free port: the server says which it took.
log="$out/server.log"
/usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
port=""
for _ in $(seq 100); do
  port="$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$log" | head -1)"
  [ -n "$port" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "run_browser_test.sh: the page's server did not start:" >&2
    cat "$log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "run_browser_test.sh: the page's server named no port within 10 s" >&2
  exit 1
fi
node "$here/browser_test.mjs" "http://127.0.0.1:$port/" "$out"
