"""A parametric study: the sand-over-clay example with two diameters and five
lengths, each analysed in-process, printed as a table (and drawn when
matplotlib is installed).

    PYTHONPATH=build/release/python python3 examples/parametric_study.py
"""

import pathlib

import numpy as np
import qarvo

example = pathlib.Path(__file__).with_name("sand-over-clay.kv8d")
base = qarvo.read_project(str(example))

print(f"{'D (ft)':>7} {'L (ft)':>7} {'QS (tons)':>10} {'QB (tons)':>10} {'QU (tons)':>10} {'top w at QU/2 (in)':>19}")
rows = []
for diameter in (3.0, 4.0):
    for length in (30.0, 35.0, 40.0, 45.0, 50.0):
        project = base.copy()
        project.diameter_min = project.diameter_max = diameter
        project.proposed_length = length
        case = qarvo.analyse(project).cases[0]
        tip = case.capacity
        qs, qb, qu = tip["QS"][-1], tip["QB"][-1], tip["QU"][-1]
        trend = case.settlement["trend"]
        # The movement of the shaft's top under half its ultimate capacity.
        movement = float(np.interp(qu / 2, trend["top_load"], trend["top_movement"]))
        rows.append((diameter, length, qu))
        print(f"{diameter:7.1f} {length:7.1f} {qs:10.1f} {qb:10.1f} {qu:10.1f} {movement:19.3f}")

try:
    import matplotlib.pyplot as plt
except ImportError:
    pass
else:
    for diameter in (3.0, 4.0):
        lengths = [r[1] for r in rows if r[0] == diameter]
        capacities = [r[2] for r in rows if r[0] == diameter]
        plt.plot(lengths, capacities, marker="o", label=f"D = {diameter:.1f} ft")
    plt.xlabel("shaft length (ft)")
    plt.ylabel("ultimate capacity QU (tons)")
    plt.legend()
    plt.savefig(pathlib.Path.cwd() / "parametric_study.png", dpi=120)
    print("drawn: parametric_study.png")
