#!/usr/bin/env python3
"""The lab analysis beside a general circuit simulator's operating point, on the same circuits.

For series chains, square grids, random networks and chains of ideal ammeters of 10 to 10,000
parts (one 6 V source with 0.5 ohm, resistors of 1 ohm to 10 kohm), this writes each circuit
twice: as a lab scene text and as an ngspice deck. It then times

  * the lab analysis: `labprobe --time-typed N FILE`, the median of N warm calls (the first
    call, which analyses the structure, is not counted), each after a typed value (one
    resistor's value alternates), so that every call factorises new numbers as every operating
    point does;
  * ngspice's warm operating point by its own accounting: the deck runs `op` K times in one
    batch process (each run followed by `destroy all`, so that memory stays flat) and then
    `rusage all`, whose "Total analysis time" is the time of the K operating points alone,
    without the process start, the parsing and the loop. K makes them take about half a second,
    from a first estimate, so that the accounting's granularity stays small beside them.

Each circuit is timed in three rounds, the lab and ngspice one after the other in each, and
each side's time is its best round: the machine's other work only ever adds time. A time that
the accounting gives as zero or less (or a run that gives none) is printed as "-", and no ratio
is computed from it. A circuit the program refuses (beyond its scene limits: with the source,
10,000 parts are one component too many) is printed as "refused" and not timed.

Usage: bench/spice_comparison.py BUILD_BIN_DIR [--quick]
Prints one line per circuit: parts, the best lab p50 and the best ngspice time per op in
microseconds, and their ratio.

       bench/spice_comparison.py BUILD_BIN_DIR --steps
Times the lab alone on each kind of circuit at sizes 10 % apart from 100 to 10,000 parts and
prints, per kind, the largest ratio of the times of two neighbouring sizes (a step in the cost).
"""
import os
import random
import subprocess
import sys
import tempfile


def resistance(rng):
    return round(10 ** rng.uniform(0, 4))


def chain(parts, rng):
    return parts + 1, [("R", i, i + 1, resistance(rng)) for i in range(parts)]


def grid(parts, rng):
    k = max(2, round((1 + (1 + 2 * parts) ** 0.5) / 2))
    edges = []
    for row in range(k):
        for col in range(k):
            p = row * k + col
            if col + 1 < k:
                edges.append(("R", p, p + 1, resistance(rng)))
            if row + 1 < k:
                edges.append(("R", p, p + k, resistance(rng)))
    return k * k, edges


def random_network(parts, rng):
    points = max(2, parts // 2)
    edges = [("R", rng.randrange(i), i, resistance(rng)) for i in range(1, points)]
    while len(edges) < parts:
        a, b = rng.sample(range(points), 2)
        edges.append(("R", a, b, resistance(rng)))
    return points, edges


def ammeter_chain(parts, rng):
    return parts + 2, [("R", 0, 1, 10)] + [("A", i, i + 1, 0) for i in range(1, parts + 1)]


def scene_text(points, edges):
    """The lab scene: the source between the first and the last point; each point's terminals
    chained by wires."""
    records = ["SCENE|1|1"]
    at = [[] for _ in range(points)]
    records.append("■电源1|电源|0|电源|0|0|0|0|6|0.5|0|0|0|0|0|0|0|0|0")
    at[0].append("电源1∧")
    at[points - 1].append("电源1∨")
    for n, (kind, a, b, value) in enumerate(edges, 1):
        if kind == "R":
            name = f"电阻{n}"
            records.append(f"■{name}|R{n}|1|电阻|0|0|0|0|0|{value}|0|0|0|0|0|0|0|0|0")
        else:
            name = f"理想电流表{n}"
            records.append(f"■{name}|A{n}|1|流表单|0|0|0|0|230.8|0|3|0|0|0|0|0|0|0|0")
        at[a].append(name + "∧")
        at[b].append(name + "∨")
    for terminals in at:
        for t0, t1 in zip(terminals, terminals[1:]):
            records.append(f"●0|0,0;10,10|0|{t0}|{t1}")
    return "‖\n".join(records) + "‖\n"


def deck(points, edges, loops):
    node = lambda p: "0" if p == points - 1 else f"n{p}"
    lines = ["lab", f"V1 {node(0)} src DC 6", "RS src 0 0.5"]
    for n, (kind, a, b, value) in enumerate(edges, 1):
        if kind == "R":
            lines.append(f"R{n} {node(a)} {node(b)} {value}")
        else:
            lines.append(f"VA{n} {node(a)} {node(b)} DC 0")
    lines += [".control", "let i = 0", f"while i < {loops}", "op", "destroy all", "let i = i + 1",
              "end", "rusage all", ".endc", ".end"]
    return "\n".join(lines) + "\n"


def lab_p50(bin_dir, folder, points, edges):
    """The lab's median warm call in microseconds, or None when the program refuses the scene (a
    circuit beyond the scene limits: the source makes 10,000 parts one component too many)."""
    scene = os.path.join(folder, "scene.txt")
    with open(scene, "w", encoding="utf-8") as f:
        f.write(scene_text(points, edges))
    calls = max(5, min(2000, 200000 // len(edges)))
    run = subprocess.run([os.path.join(bin_dir, "labprobe"), "--time-typed", str(calls), scene],
                         capture_output=True, text=True, check=False)
    if run.returncode != 0:
        print(f"# {len(edges)} parts: {run.stderr.strip()}", file=sys.stderr, flush=True)
        return None
    return float(run.stdout.split('"p50_us": ')[1].split(",")[0])


def spice_per_op(folder, points, edges, loops):
    """One warm operating point in microseconds by ngspice's own accounting of `loops` of them,
    or None when the run gives no time above zero."""
    path = os.path.join(folder, "deck.cir")
    with open(path, "w") as f:
        f.write(deck(points, edges, loops))
    out = subprocess.run(["ngspice", "-b", path], capture_output=True, text=True,
                         check=False).stdout
    for line in out.splitlines():
        if line.startswith("Total analysis time"):
            try:
                seconds = float(line.split("=")[1])
            except (IndexError, ValueError):
                return None
            return seconds / loops * 1e6 if seconds > 0 else None
    return None


def best(values):
    """The least of the times above zero, or None when there is none."""
    valid = [v for v in values if v is not None and v > 0]
    return min(valid) if valid else None


def micros(value):
    return f"{value:.1f}" if value is not None else "-"


def steps(bin_dir):
    sizes, parts = [], 100.0
    while parts <= 10000:
        sizes.append(round(parts))
        parts *= 1.1
    with tempfile.TemporaryDirectory() as folder:
        for name, build in [("chain", chain), ("grid", grid), ("random", random_network),
                            ("ammeter chain", ammeter_chain)]:
            rng = random.Random(11)
            # The best of three runs per size: the machine's other work only adds time.
            times = []
            for parts in sizes:
                points, edges = build(parts, rng)
                best_time = best([lab_p50(bin_dir, folder, points, edges) for _ in range(3)])
                if best_time is None:  # refused: the sizes after it are larger still
                    break
                times.append((parts, best_time))
            worst = max(zip(times, times[1:]), key=lambda pair: pair[1][1] / pair[0][1])
            (a, ta), (b, tb) = worst
            print(f"{name:<16} largest step {tb / ta:5.2f}x ({a} parts {ta:.1f} us -> "
                  f"{b} parts {tb:.1f} us)", flush=True)


def main():
    bin_dir = sys.argv[1]
    if "--steps" in sys.argv:
        steps(bin_dir)
        return
    quick = "--quick" in sys.argv
    sizes = [10, 100, 300, 1000] if quick else [10, 30, 100, 300, 1000, 3000, 10000]
    rng = random.Random(7)
    with tempfile.TemporaryDirectory() as folder:
        print(f"{'circuit':<16}{'parts':>7}{'lab p50 us':>12}{'spice op us':>13}{'ratio':>8}")
        for name, build in [("chain", chain), ("grid", grid), ("random", random_network),
                            ("ammeter chain", ammeter_chain)]:
            for parts in sizes:
                points, edges = build(parts, rng)
                labs, spices = [lab_p50(bin_dir, folder, points, edges)], []
                if labs[0] is None:  # refused by the program: not timed on either side
                    print(f"{name:<16}{len(edges):>7}{'refused':>12}", flush=True)
                    continue
                # About half a second of operating points, from a first estimate (a first run
                # too quick for the accounting to see asks for ten times as many).
                loops, estimate = 5, None
                while estimate is None and loops <= 5000:
                    estimate = spice_per_op(folder, points, edges, loops)
                    if estimate is None:
                        loops *= 10
                if estimate is not None:
                    loops = max(3, min(100000, round(0.5e6 / estimate)))
                for round_ in range(3):
                    if round_ > 0:
                        labs.append(lab_p50(bin_dir, folder, points, edges))
                    spices.append(spice_per_op(folder, points, edges, loops))
                lab, spice = best(labs), best(spices)
                ratio = f"{spice / lab:.1f}" if lab is not None and spice is not None else "-"
                print(f"{name:<16}{len(edges):>7}{micros(lab):>12}{micros(spice):>13}{ratio:>8}",
                      flush=True)


if __name__ == "__main__":
    main()
