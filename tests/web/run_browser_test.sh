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

# shellcheck source=serve_site.sh
. "$here/serve_site.sh"
npm_for_puppeteer "$here"
serve_site run_browser_test.sh "$site" "$out/server.log"
node "$here/browser_test.mjs" "http://127.0.0.1:$port/" "$out"
