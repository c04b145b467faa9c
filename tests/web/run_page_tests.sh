#!/usr/bin/env bash
# Serves the built page on a free loopback port and runs browser tests against it, one after
# another, with puppeteer-core from npm driving the system's chromium (its own browser is never
# downloaded). Each test is given the page's address and the output folder.
#
# usage: tests/web/run_page_tests.sh SITE_DIR OUTPUT_DIR TEST.mjs [TEST.mjs ...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
site="$1"
out="$2"
shift 2
mkdir -p "$out"

# shellcheck source=serve_site.sh
. "$here/serve_site.sh"
npm_for_puppeteer "$here"
serve_site run_page_tests.sh "$site" "$out/server.log"
for test in "$@"; do
  node "$here/$test" "http://127.0.0.1:$port/" "$out"
done
