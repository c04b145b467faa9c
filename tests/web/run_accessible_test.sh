#!/usr/bin/env bash
# Serves the built page on a free loopback port and plays it as a screen reader would, through
# the page's accessible layer alone (tests/web/accessible_test.mjs), then on a phone with unsafe
# edges (tests/web/safe_area_test.mjs).
#
# usage: tests/web/run_accessible_test.sh SITE_DIR OUTPUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
site="$1"
out="$2"
mkdir -p "$out"

# shellcheck source=serve_site.sh
. "$here/serve_site.sh"
npm_for_puppeteer "$here"
serve_site run_accessible_test.sh "$site" "$out/server.log"
node "$here/accessible_test.mjs" "http://127.0.0.1:$port/" "$out"
node "$here/safe_area_test.mjs" "http://127.0.0.1:$port/"
