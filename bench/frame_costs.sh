#!/usr/bin/env bash
# What the game's frames cost, against bare SDL2 programs that do the least the same job needs:
# the table waiting for a tap, the start-up, the peak memory and the worst frame of the deal.
# It builds nothing; build first, then:
#
#   bench/frame_costs.sh [BUILD_DIR]    (default: build-rel in the repository)
#
# Every figure is the median of 11 runs, the game's and the bare program's taken in turn. The
# programs run under SDL's dummy video and audio drivers, so neither a display nor a sound card
# is needed, and SDL then draws with its software renderer; the waiting table and the deal are
# measured again under Xvfb, where SDL draws with OpenGL (Mesa's llvmpipe, on the CPU's
# cores). It takes about twelve minutes.
set -euo pipefail

build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build-rel}
game=$build/partners
bare=$build/bench
for program in "$game" "$bare/bare_wait" "$bare/bare_busy" "$bare/bare_font_audio"; do
    if [[ ! -x $program ]]; then
        echo "frame_costs.sh: $program is missing; build $build first" >&2
        exit 1
    fi
done
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
runs=11
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# A fresh data folder of the game's own, so that the player's settings (a speed, say) cannot
# move the figures.
export XDG_DATA_HOME=$work/data

median() {
    sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# The nearest-rank 99th percentile.
p99() {
    sort -g | awk '{ v[NR] = $1 } END { i = int(NR * 0.99); if (i < NR * 0.99) i++; print v[i] }'
}
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "inf" }'
}
# CPU seconds used so far by all threads of a running process: schedstat counts nanoseconds,
# where /proc/PID/stat counts ticks of 10 ms, as coarse as the idle cost itself.
cpu_seconds() {
    { cat /proc/"$1"/task/*/schedstat 2>/dev/null || true; } |
        awk '{ ns += $1 } END { printf "%.6f\n", ns / 1e9 }'
}

# One round of the waiting measure. With seed 4 the table waits for the user from 3.3 s of game
# time on. The round starts the game and the two bare programs together, under the environment
# settings given after the tag, and reads from /proc the CPU time each has used 5 s and 15 s
# after its start: the difference is the cost of ten seconds of waiting alone, free of the
# start-up and the deal, which vary from run to run by more than the waiting costs in all. It
# appends the three costs to $work/TAG_ours, TAG_wait and TAG_busy, and leaves the game's frame
# times in $work/TAG.txt. (env runs each program in its own place, so $! is the program.)
idle_round() {
    local tag=$1
    shift
    env "$@" "$game" --seed 4 --autotap-menu-only --seconds 16 --frame-times "$work/$tag.txt" \
        >/dev/null 2>&1 &
    local ours=$!
    env "$@" "$bare/bare_wait" 16 &
    local waiting=$!
    env "$@" "$bare/bare_busy" 16 &
    local busy=$!
    sleep 5
    local ours0 waiting0 busy0
    ours0=$(cpu_seconds $ours)
    waiting0=$(cpu_seconds $waiting)
    busy0=$(cpu_seconds $busy)
    sleep 10
    awk -v a="$ours0" -v b="$(cpu_seconds $ours)" 'BEGIN { print b - a }' >>"$work/${tag}_ours"
    awk -v a="$waiting0" -v b="$(cpu_seconds $waiting)" 'BEGIN { print b - a }' \
        >>"$work/${tag}_wait"
    awk -v a="$busy0" -v b="$(cpu_seconds $busy)" 'BEGIN { print b - a }' >>"$work/${tag}_busy"
    wait $ours $waiting $busy
}
# Prints the medians of the rounds tagged TAG and their ratios.
idle_report() {
    local ours waiting busy
    ours=$(median <"$work/$1_ours")
    waiting=$(median <"$work/$1_wait")
    busy=$(median <"$work/$1_busy")
    echo "CPU seconds: ours $ours, bare_busy $busy, bare_wait $waiting"
    echo "ours / bare_busy: $(ratio "$ours" "$busy") (goal <= 0.05)"
    echo "ours / bare_wait: $(ratio "$ours" "$waiting") (goal <= 2)"
}

# One X server for the figures that need a real display server: Xvfb needs no screen, and its
# screen is as large as the largest window measured. It names its display once it is ready.
xvfb=
if command -v Xvfb >/dev/null; then
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    exec 3>&-
    for ((tries = 0; tries < 50; tries++)); do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
fi
x11=(DISPLAY=:"$(cat "$work/display" 2>/dev/null)" SDL_VIDEODRIVER=x11)

echo "== The table waiting for the user's tap after the deal, 10 s"
# The frames presented meanwhile are those of --frame-times whose table clock lies in the same
# ten seconds (the table's clock is the run's game time, the menu having lasted one frame).
for ((i = 1; i <= runs; i++)); do
    idle_round idle
    awk '$1 == "Game" && $2 >= 5 && $2 < 15' "$work/idle.txt" | wc -l >>"$work/idle_frames"
done
echo "frames presented while waiting: $(median <"$work/idle_frames") (goal 0)"
idle_report idle

echo "== The same wait under an X server (Xvfb), where SDL sleeps until an event comes"
# The dummy driver has no events to wait for, so SDL looks for input every millisecond and
# even bare_wait spends most of bare_busy's CPU. A real display server shows the waiting
# itself; Xvfb is one that needs no screen.
if [[ -n $xvfb ]]; then
    for ((i = 1; i <= runs; i++)); do
        idle_round x "${x11[@]}"
    done
    idle_report x
else
    echo "skipped: no Xvfb"
fi

echo "== Start-up to the first presented frame, wall time"
# From just before the launch to the present, which both programs report as a moment: the
# process's exit, with the audio device closing, is no part of the start-up.
startup() {
    local launched=$EPOCHREALTIME
    "$@" 2>/dev/null | awk -v launched="$launched" \
        '/first frame presented at/ { printf "%.6f\n", $NF - launched }'
}
for ((i = 1; i <= runs; i++)); do
    startup "$game" --seed 4 --exit-after-first-frame >>"$work/start_ours"
    startup "$bare/bare_wait" --exit-after-first-present >>"$work/start_wait"
done
start_ours=$(median <"$work/start_ours")
start_wait=$(median <"$work/start_wait")
echo "seconds: ours $start_ours, bare_wait $start_wait"
echo "ours / bare_wait: $(ratio "$start_ours" "$start_wait") (goal <= 1.5)"

echo "== Peak resident memory"
# A whole game with a window lasts minutes (seed 1: six), too long to play eleven times here.
# The windowed runs play seed 1 for 35 s instead: the start-up, the deal, trump making, the
# first hand's tricks and its score sheet, when the peak is reached (a whole game measured by
# hand peaks no higher). They run side by side, which changes their memory in nothing.
# (Each wait names what it waits for: Xvfb runs in the background too.)
hands=()
for ((i = 1; i <= runs; i++)); do
    "$game" --seed 1 --autotap --seconds 35 --stats 2>/dev/null >"$work/hand$i.out" &
    hands+=($!)
done
for ((i = 1; i <= runs; i++)); do
    "$bare/bare_font_audio" 1 2>/dev/null | awk '/max RSS/ { print $3 }' >>"$work/rss_bare"
done
wait "${hands[@]}"
cat "$work"/hand*.out | awk '/max RSS/ { print $(NF - 1) }' >"$work/rss_ours"
rss_ours=$(median <"$work/rss_ours")
rss_bare=$(median <"$work/rss_bare")
echo "KiB, first hand with a window: ours $rss_ours, bare_font_audio $rss_bare"
echo "ours / bare_font_audio: $(ratio "$rss_ours" "$rss_bare") (goal <= 1.5)"
# The same hand on a 3840x2160 screen, where what is held per pixel shows, against bare_busy
# dealing its cards at that size. Four at a time: at this size the software renderer keeps
# each game busy.
hands=()
for ((i = 1; i <= runs; i++)); do
    "$game" --size 3840x2160 --seed 1 --autotap --seconds 35 --stats 2>/dev/null \
        >"$work/uhd$i.out" &
    hands+=($!)
    if ((i % 4 == 0 || i == runs)); then
        wait "${hands[@]}"
        hands=()
    fi
done
for ((i = 1; i <= runs; i++)); do
    "$bare/bare_busy" --size 3840x2160 --cards --max-rss 2 | awk '/max RSS/ { print $3 }' \
        >>"$work/rss_uhd_bare"
done
cat "$work"/uhd*.out | awk '/max RSS/ { print $(NF - 1) }' >"$work/rss_uhd_ours"
rss_uhd_ours=$(median <"$work/rss_uhd_ours")
rss_uhd_bare=$(median <"$work/rss_uhd_bare")
echo "KiB, first hand at 3840x2160: ours $rss_uhd_ours, bare_busy --cards $rss_uhd_bare"
echo "ours / bare_busy: $(ratio "$rss_uhd_ours" "$rss_uhd_bare") (goal <= 1.5)"
# Growth over many games shows headless, where games run as fast as the CPU allows. The same
# seed plays the same first games in every run, so a difference is what the later games kept;
# the first few games still find situations that need memory for the first time.
for ((i = 1; i <= runs; i++)); do
    for games in 1 10 100; do
        "$game" --simulate $games --seed 1 --stats | awk '/max RSS/ { print $3 }' >>"$work/rss_$games"
    done
done
rss_1=$(median <"$work/rss_1")
rss_10=$(median <"$work/rss_10")
rss_100=$(median <"$work/rss_100")
echo "KiB, headless: after 1 game $rss_1, after 10 games $rss_10, after 100 games $rss_100"
echo "growth from game 1 to 100: $((rss_100 - rss_1)) KiB, from game 10 to 100: $((rss_100 - rss_10)) KiB (goal 0)"

# One round of the deal at 1920x1080, the game's and then bare_busy's, under the environment
# settings given after the tag. The deal is the table's frames after its first (which makes the
# table's pictures) up to the last card's landing at 1.34 s; the run stops at 1.6 s, while the
# first seat to bid thinks. bare_busy deals its 24 cards the same way, over and over, for 3 s.
# Both count the CPU time of the main thread per frame, from the end of one presented frame to
# the end of the next: the round appends the p99 and the median of those to TAG_ours,
# TAG_ours_median, TAG_busy and TAG_busy_median. It also reads the CPU time of all their
# threads from 0.3 s to 1.3 s after the start, well inside the deal, into TAG_ours_cores and
# TAG_busy_cores: a renderer may draw on threads of its own.
deal_round() {
    local tag=$1
    shift
    env "$@" "$game" --size 1920x1080 --seed 4 --autotap-menu-only --seconds 1.6 \
        --frame-times "$work/deal.txt" >/dev/null 2>&1 &
    cores_between $! >>"$work/${tag}_ours_cores"
    awk '$1 == "Game" && ++n > 1 { print $3 }' "$work/deal.txt" >"$work/deal_frames"
    p99 <"$work/deal_frames" >>"$work/${tag}_ours"
    median <"$work/deal_frames" >>"$work/${tag}_ours_median"
    env "$@" "$bare/bare_busy" --size 1920x1080 --cards --frame-times 3 >"$work/busy.txt" &
    cores_between $! >>"$work/${tag}_busy_cores"
    tail -n +2 "$work/busy.txt" >"$work/deal_frames"
    p99 <"$work/deal_frames" >>"$work/${tag}_busy"
    median <"$work/deal_frames" >>"$work/${tag}_busy_median"
}
# The cores a process keeps busy from 0.3 s to 1.3 s after its start; waits for its end.
cores_between() {
    sleep 0.3
    local before
    before=$(cpu_seconds "$1")
    sleep 1
    awk -v a="$before" -v b="$(cpu_seconds "$1")" 'BEGIN { printf "%.3f\n", b - a }'
    wait "$1"
}
deal_report() {
    local ours busy ours_cores busy_cores
    ours=$(median <"$work/$1_ours")
    busy=$(median <"$work/$1_busy")
    echo "p99 main-thread CPU ms per frame: ours $ours, bare_busy --cards $busy"
    echo "ours / bare_busy: $(ratio "$ours" "$busy") (goal <= $2)"
    echo "median main-thread CPU ms per frame: ours $(median <"$work/$1_ours_median")," \
        "bare_busy --cards $(median <"$work/$1_busy_median")"
    ours_cores=$(median <"$work/$1_ours_cores")
    busy_cores=$(median <"$work/$1_busy_cores")
    echo "cores busy, all threads: ours $ours_cores, bare_busy --cards $busy_cores"
    echo "ours / bare_busy: $(ratio "$ours_cores" "$busy_cores") (goal <= 1.2)"
}

echo "== The deal, 1920x1080, software renderer"
for ((i = 1; i <= runs; i++)); do
    deal_round soft SDL_RENDER_DRIVER=software
done
deal_report soft 1.2

echo "== The deal, 1920x1080, OpenGL under Xvfb"
if [[ -n $xvfb ]]; then
    for ((i = 1; i <= runs; i++)); do
        deal_round gl "${x11[@]}"
    done
    deal_report gl 1.2
    kill $xvfb
else
    echo "skipped: no Xvfb"
fi
