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
# shellcheck source=../tests/web/serve_site.sh
. "$root/tests/web/serve_site.sh"
npm_for_puppeteer "$root/tests/web"
serve_site web_figures.sh "$site" "$site/../web_figures_server.log"
node "$root/bench/web_figures.mjs" "http://127.0.0.1:$port/" "$site"
