#!/usr/bin/env bash
# Runs the update test: builds marked copies of the built page, serves them itself one after
# another and loads them in chromium, with puppeteer-core from npm (its own browser is never
# downloaded).
#
# usage: tests/web/run_update_test.sh SOURCE_DIR SITE_DIR OUTPUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$3"

# shellcheck source=serve_site.sh
. "$here/serve_site.sh"
npm_for_puppeteer "$here"
node "$here/update_test.mjs" "$1" "$2" "$3"
