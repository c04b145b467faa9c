# Sourced by the scripts that drive the built page: installs puppeteer-core from the lockfile
# when it is missing or older, and serves a site on a free loopback port.

# npm_for_puppeteer DIR: puppeteer-core in DIR/node_modules, never its own browser. The browser
# tests run side by side, and npm ci starts by removing node_modules: one installs at a time,
# under a lock, and the other then finds it done.
npm_for_puppeteer() {
  local dir="$1"
  (
    flock 9
    if [ ! -f "$dir/node_modules/.package-lock.json" ] ||
      [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
      cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
    fi
  ) 9>"$dir/.npm-install.lock"
}

# serve_site NAME SITE LOG: serves SITE with Python's http.server on a port the server picks,
# logging to LOG; sets `server` (its pid) and `port`, and stops the server when the script exits.
# NAME starts the one line said when the server does not come up.
serve_site() {
  local name="$1" site="$2" log="$3"
  /usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$log" 2>&1 &
  server=$!
  trap 'kill "$server" 2>/dev/null || true' EXIT
  port=""
  for _ in $(seq 100); do
    port="$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$log" | head -1)"
    [ -n "$port" ] && return 0
    if ! kill -0 "$server" 2>/dev/null; then
      echo "$name: the page's server did not start:" >&2
      cat "$log" >&2
      exit 1
    fi
    sleep 0.1
  done
  echo "$name: the page's server named no port within 10 s" >&2
  exit 1
}
