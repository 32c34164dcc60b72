#!/bin/bash
# Opens scene files in the real program, on an X server of its own (Xvfb) with a window manager
# (openbox, or jwm, whose packages bring no fonts: openbox's bring the URW faces, which change what
# the font database lists and so the scenes of many fonts), at each screen scale
# (QT_SCALE_FACTOR), and reports the processor time each file took until the program was idle and
# the peak resident memory (VmHWM):
#   bench/open_in_program.sh [OPTIONS] FILE...
#     --bin DIR        the build's bin folder, with quorvane and scenetool (build/bin)
#     --scales LIST    the scales, each a run of its own ("1 1.5 2")
#     --command-line   each file in a program of its own, named on its command line, as a file
#                      opened from the desktop; else one program per scale opens them one after
#                      another through its windows' 打开 buttons and the file dialog (the board's and
#                      the household's windows opened by the lab's buttons when a file needs them)
#     --timeout S      a file whose program is still busy S seconds after it was opened is reported
#                      busy, and the run goes on (120)
#     --quiet S        idle: less than a tenth of a second of processor time a second, over S seconds
#                      (1; an idle program's timers cost it 10 to 30 ms a second on a loaded machine,
#                      a busy one takes the most a core gives it)
# A FILE is a sealed experiment file (.aie, .aip, .aij) or a scene text, such as those
# `benchscenes costly FOLDER` writes: the byte those end in after their last line (the display
# switches of the drawing fuzz target) is cut, the text sealed (scenetool seal), and its editor taken
# from its name (a word lab, board or household, else the lab).
# Prints a line per scale and file, and per scale the run's peak:
#   SCALE FILE cpu_s=C wall_s=W vmhwm_mb=M [busy] [message]
#   SCALE whole run: vmhwm_mb=M files=N
# cpu_s is the processor time of the program's process from the file dialog's Return (or, with
# --command-line, from the program's start) until the last busy moment before it was idle, wall_s
# the same in wall time, vmhwm_mb the process's peak so far (10^6 bytes); "message": a message box
# stood at the end (a file refused for a limit, or read in part), closed before the next file. The
# lines "(start)", "(board window)" and "(household window)" time the program's start and the
# opening of those windows; with --command-line, "(no file)" the start of a program without a file,
# which each file's time includes. The program runs with a home folder of its own, so its
# preferences start afresh each run and the user's stay untouched.
set -eu

bin=build/bin
scales="1 1.5 2"
command_line=0
timeout=120
quiet=1
while [ $# -gt 0 ]; do
    case $1 in
        --bin) bin=$2; shift 2 ;;
        --scales) scales=$2; shift 2 ;;
        --command-line) command_line=1; shift ;;
        --timeout) timeout=$2; shift 2 ;;
        --quiet) quiet=$2; shift 2 ;;
        --) shift; break ;;
        -*) echo "open_in_program: unknown option $1" >&2; exit 2 ;;
        *) break ;;
    esac
done
quiet_ms=$(awk -v q="$quiet" 'BEGIN { print int(q * 1000) }')
[ $# -gt 0 ] || { sed -n '2,/^set -eu/p' "$0" | sed '$d' >&2; exit 2; }
for tool in Xvfb xdotool xwininfo; do
    command -v $tool > /dev/null || { echo "open_in_program: $tool is missing (apt-get install xvfb xdotool x11-utils)" >&2; exit 1; }
done
wm_program=$(command -v openbox || command -v jwm) ||
    { echo "open_in_program: no window manager (apt-get install --no-install-recommends jwm)" >&2; exit 1; }
program=$bin/quorvane
if [ ! -x "$program" ] || [ ! -x "$bin/scenetool" ]; then
    echo "open_in_program: no $program or $bin/scenetool" >&2
    exit 1
fi

# A folder and file names of lower case letters and digits alone: the file dialog is given each
# path by typed keys.
work=/tmp/open-in-program-$$
mkdir "$work"
xvfb='' wm='' pid=''
finish() {
    [ -n "$pid" ] && kill "$pid" 2> /dev/null && wait "$pid" 2> /dev/null
    [ -n "$wm" ] && kill "$wm" 2> /dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
    wait 2> /dev/null
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

# The files sealed, under names whose ending chooses the editor; names: what the report calls them.
mkdir "$work/files"
sealed=() names=()
for f in "$@"; do
    base=$(basename "$f")
    n=${#sealed[@]}
    case $base in
        *.aie | *.aip | *.aij)
            cp "$f" "$work/files/$n.${base##*.}"
            sealed+=("$work/files/$n.${base##*.}") names+=("$base")
            continue
            ;;
    esac
    case -$base- in
        *[-_.]board[-_.]*) ending=aip ;;
        *[-_.]household[-_.]* | *[-_.]house[-_.]*) ending=aij ;;
        *) ending=aie ;;
    esac
    # A scene text ends in a line break; the drawing fuzz target's seeds in one byte more.
    text=$work/text
    cp "$f" "$text"
    [ "$(tail -c 1 "$text" | od -An -tx1 | tr -d ' ')" = 0a ] || truncate -s -1 "$text"
    "$bin/scenetool" seal < "$text" > "$work/files/$n.$ending" || { echo "open_in_program: cannot seal $f" >&2; exit 1; }
    sealed+=("$work/files/$n.$ending") names+=("$base")
done

ticks=$(getconf CLK_TCK)
# The processor time of the program's process so far, in milliseconds (every thread).
cpu_ms() {
    awk -v t="$ticks" '{ sub(/^.*\) /, ""); print int(($12 + $13) * 1000 / t) }' "/proc/$pid/stat"
}
now_ms() {
    date +%s%3N
}
peak_mb() {
    awk '/^VmHWM:/ { printf "%.0f", $2 * 1.024 / 1000 }' "/proc/$pid/status"
}
# The state of the program's main thread (R running, S waiting, D reading) and its processor time
# so far in milliseconds (every thread's).
state_and_cpu_ms() {
    awk -v t="$ticks" '{ sub(/^.*\) /, ""); print $1, int(($12 + $13) * 1000 / t) }' "/proc/$pid/stat"
}
# Waits until the program is idle: its main thread found waiting at every look over the last `quiet`
# seconds (a look every tenth of a second), with less than a tenth of a second of processor time a
# second, at most `timeout` seconds from `start`. Sets busy_ms and busy_wall_ms (the start of that
# quiet time since `start_cpu` and `start`), and idle (0 when the time ran out).
wait_idle() {
    local cpus=() walls=() t c state n j=0
    idle=0
    while kill -0 "$pid" 2> /dev/null; do
        read -r state c < <(state_and_cpu_ms)
        t=$(now_ms)
        n=${#cpus[@]}
        # A look that finds it running or reading starts the quiet time afresh.
        [ "$state" = S ] || j=$((n + 1))
        cpus+=("$c") walls+=("$t")
        n=$((n + 1))
        # j: the latest look at least `quiet` seconds back, since the last busy one.
        while [ $((j + 1)) -lt "$n" ] && [ $((t - walls[j + 1])) -ge "$quiet_ms" ]; do j=$((j + 1)); done
        if [ "$j" -lt "$n" ] && [ $((t - walls[j])) -ge "$quiet_ms" ] &&
            [ $(((c - cpus[j]) * 10)) -lt $((t - walls[j])) ]; then
            busy_ms=$((cpus[j] - start_cpu)) busy_wall_ms=$((walls[j] - start))
            idle=1
            return
        fi
        if [ $((t - start)) -gt $((timeout * 1000)) ]; then
            busy_ms=$((c - start_cpu)) busy_wall_ms=$((t - start))
            return
        fi
        sleep 0.1
    done
    echo "open_in_program: the program ended" >&2
    exit 1
}
# The program's message box ("提示"), if one stands.
message_box() {
    xdotool search --all --onlyvisible --pid "$pid" --name '^提示$' 2> /dev/null | head -1
}
report() {
    local name=$1 note=
    [ $idle = 1 ] || note=busy
    box=$(message_box)
    if [ -n "$box" ]; then
        note="$note message"
        xdotool windowactivate --sync "$box" key Return 2> /dev/null || true
    fi
    printf '%s %s cpu_s=%.2f wall_s=%.2f vmhwm_mb=%s%s\n' "$scale" "$name" \
        "$(awk -v m="$busy_ms" 'BEGIN { print m / 1000 }')" "$(awk -v m="$busy_wall_ms" 'BEGIN { print m / 1000 }')" \
        "$(peak_mb)" "${note:+ $note}"
}

# The windows of the program by their captions: the lab's (the main window), the board's and the
# household's, and their file dialogs.
window_of() {
    xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2> /dev/null | head -1
}
declare -A caption=([aie]='^Quorvane' [aip]='^电路图手绘板$' [aij]='^家庭电路$')
declare -A dialog=([aie]='^打开实验文件' [aip]='^打开手绘文件' [aij]='^打开家')
# Waits until the window captioned `1` shows (at most a minute), and names it in `found`.
wait_window() {
    for _ in $(seq 600); do
        found=$(window_of "$1")
        [ -n "$found" ] && return
        sleep 0.1
    done
    echo "open_in_program: no window $1" >&2
    exit 1
}
# Where the toolbar buttons lie in their window, in pixels at scale 1 from the window's top left
# corner inside its frame: 打开 in each window, the lab's 手绘板 and 家用电.
declare -A button=([aie]='70 48' [aip]='70 48' [aij]='70 48' [board]='302 48' [house]='359 48')

# Clicks the button at `place` (button's value) in window `w`, at this scale.
click_button() {
    local w=$1 place=$2 at
    at=$(xwininfo -id "$w" | awk -v s="$scale" -v place="$place" '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        END { split(place, p, " "); print int(x + s * p[1]), int(y + s * p[2]) }')
    xdotool windowactivate --sync "$w" 2> /dev/null || true
    xdotool mousemove --sync "${at% *}" "${at#* }" click 1
}

# Opens `file` through the 打开 button of its editor's window and the file dialog.
open_through_dialog() {
    local file=${sealed[$1]} name=${names[$1]} ending w d
    ending=${file##*.}
    w=$(window_of "${caption[$ending]}")
    if [ -z "$w" ] && [ "$ending" != aie ]; then
        start=$(now_ms) start_cpu=$(cpu_ms)
        click_button "$(window_of "${caption[aie]}")" "${button[$([ "$ending" = aip ] && echo board || echo house)]}"
        wait_window "${caption[$ending]}"
        w=$found
        wait_idle
        report "($([ "$ending" = aip ] && echo board || echo household) window)"
    fi
    click_button "$w" "${button[$ending]}"
    wait_window "${dialog[$ending]}"
    d=$found
    # The path is typed into the file name's box (Alt+N) once the dialog has listed its folder and
    # waits; keys that went astray leave the dialog open, or show its box that no such file
    # exists, and the path is typed again.
    start=$(now_ms) start_cpu=$(cpu_ms)
    wait_idle
    local gone=0 boxes
    for _ in 1 2 3; do
        xdotool windowactivate --sync "$d" 2> /dev/null || true
        xdotool key alt+n ctrl+a
        xdotool type --delay 5 "$file"
        start=$(now_ms) start_cpu=$(cpu_ms)
        xdotool key Return
        for _ in $(seq 30); do
            sleep 0.1
            boxes=$(xdotool search --all --onlyvisible --pid "$pid" --name "${dialog[$ending]}" 2> /dev/null | wc -l)
            [ "$boxes" = 0 ] && { gone=1; break 2; }
            [ "$boxes" -gt 1 ] && { xdotool key Return; sleep 0.5; break; }
        done
    done
    [ $gone = 1 ] || { echo "open_in_program: the file dialog took no $file ($name)" >&2; exit 1; }
    wait_idle
    report "$name"
}

for scale in $scales; do
    # A desktop of 1920 x 1080 at every scale: the windows take the same room in it.
    display=90
    while [ -e /tmp/.X$display-lock ] || [ -e /tmp/.X11-unix/X$display ]; do display=$((display + 1)); done
    width=$(awk -v s="$scale" 'BEGIN { print int(1920 * s) }')
    height=$(awk -v s="$scale" 'BEGIN { print int(1080 * s) }')
    Xvfb :$display -screen 0 "${width}x${height}x24" -nolisten tcp > /dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done
    export DISPLAY=:$display
    "$wm_program" > /dev/null 2>&1 &
    wm=$!
    sleep 1
    home=$work/home-$scale
    mkdir -p "$home"
    run() {
        QT_QPA_PLATFORM=xcb HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_SCALE_FACTOR="$scale" \
            "$program" "$@" > "$work/program.log" 2>&1 &
        pid=$!
    }
    end_program() {
        kill "$pid" 2> /dev/null || true
        wait "$pid" 2> /dev/null || true
        pid=''
    }
    if [ $command_line = 1 ]; then
        for k in "" "${!sealed[@]}"; do
            file=${k:+${sealed[$k]}}
            start=$(now_ms) start_cpu=0
            run ${file:+"$file"}
            # A household's file shows the household's window alone, a file refused its message
            # before any window.
            wait_window .
            wait_idle
            if [ -n "$k" ]; then report "${names[$k]}"; else report "(no file)"; fi
            end_program
        done
    else
        start=$(now_ms) start_cpu=0
        run
        wait_window "${caption[aie]}"
        wait_idle
        report "(start)"
        for k in "${!sealed[@]}"; do open_through_dialog "$k"; done
        printf '%s whole run: vmhwm_mb=%s files=%d\n' "$scale" "$(peak_mb)" "${#sealed[@]}"
        end_program
    fi
    kill "$wm" "$xvfb" 2> /dev/null || true
    wait "$wm" "$xvfb" 2> /dev/null || true
    wm='' xvfb=''
done
