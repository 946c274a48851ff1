"""The Python module against the command-line runner's report, a hand
calculation, and the desktop program's project files."""

import math
import os
import pathlib
import re
import shutil
import subprocess
import sys
import threading

import numpy as np
import pytest

import qarvo

EXAMPLES = pathlib.Path(os.environ.get("QARVO_EXAMPLES", pathlib.Path(__file__).parents[2] / "examples"))
PROGRAM = os.environ.get("QARVO_PROGRAM", "qarvo")
EXAMPLE_FILES = sorted(EXAMPLES.glob("*.kv8d"))


def report_of(example, folder):
    """The report of `qarvo run` on a copy of the example."""
    project = folder / example.name
    shutil.copy(example, project)
    subprocess.run([PROGRAM, "run", project.name], cwd=folder, check=False, capture_output=True)
    return project.with_suffix(".kv8o").read_text(encoding="latin-1").splitlines()


def printed(field):
    """A number of the report and half a unit of its last decimal."""
    decimals = len(field.split(".")[1])
    return float(field), 0.5 * 10.0**-decimals + 1e-9


def capacity_tables(lines):
    """Each case's capacity table of the report: rows of its eight numbers,
    each with the rounding of its field."""
    tables = []
    for i, line in enumerate(lines):
        if "LENGTH" in line and "VOLUME" in line:
            rows = []
            for row in lines[i + 2:]:
                fields = row.split()
                if len(fields) != 8 or not all(re.fullmatch(r"-?\d*\.\d*", f) for f in fields):
                    break
                rows.append([printed(f) for f in fields])
            tables.append(rows)
    return tables


def trend_blocks(lines):
    """The rows of every trend pass the report gives, in case order."""
    blocks = []
    for i, line in enumerate(lines):
        if "RESULT FROM TREND (AVERAGED) LINE" in line:
            rows = [[float(f) for f in row.split()] for row in lines[i + 4:i + 19]]
            blocks.append(rows)
    return blocks


@pytest.mark.parametrize("example", EXAMPLE_FILES, ids=lambda p: p.stem)
def test_analysis_agrees_with_the_report(example, tmp_path):
    results = qarvo.analyse(qarvo.read_project(str(example)))
    lines = report_of(example, tmp_path)
    tables = capacity_tables(lines)
    assert len(tables) == len(results.cases)
    for case, table in zip(results.cases, tables):
        capacity = case.capacity
        tip = "WT" if "WT" in capacity else "QB"
        for (depth, rounding), _volume, qs, qb, qu, *_ in table:
            at = np.flatnonzero(np.abs(capacity["depth"] - depth) <= rounding)
            assert at.size >= 1, f"case {case.number}: no depth {depth}"
            k = at[0]
            for name, (value, rounding) in (("QS", qs), ("QU", qu), (tip, qb)):
                assert capacity[name][k] == pytest.approx(value, abs=rounding), (case.number, depth, name)
    trends = [case.settlement["trend"] for case in results.cases if "trend" in case.settlement]
    blocks = trend_blocks(lines)
    assert len(trends) == len(blocks)
    for trend, block in zip(trends, blocks):
        for k, row in enumerate(block):
            computed = [trend[name][k] for name in ("top_load", "top_movement", "tip_load", "tip_movement")]
            assert computed == pytest.approx(row, rel=6e-4, abs=1e-30)


def clay_shaft(cu_psf):
    """A 3 ft shaft 30 ft long in uniform clay, 5 ft of its top without side resistance."""
    project = qarvo.new_project("english")
    project.title = "clay by hand"
    project.diameter_min = project.diameter_max = 3.0
    project.proposed_length = 30.0
    project.top_zone = 5.0
    project.bottom_zone = 0.0
    project.ec = 3.6e6
    project.water_table = 100.0
    layer = project.layers[0]
    layer.type = "clay"
    layer.bottom = 60.0
    layer.set("unit_weight", 120.0, 120.0)
    layer.set("cu", cu_psf, cu_psf)
    return project


def test_side_resistance_in_clay_by_the_alpha_method():
    # cu = 1000 lb/ft2 is below 1.5 atmospheres: alpha = 0.55, and the unit
    # side resistance 550 lb/ft2 acts on the 25 ft below the top zone.
    results = qarvo.analyse(clay_shaft(1000.0), settlement=False)
    capacity = results.cases[0].capacity
    k = int(np.flatnonzero(np.isclose(capacity["depth"], 30.0))[0])
    by_hand_tons = 0.55 * 1000.0 * math.pi * 3.0 * 25.0 / 2000.0
    assert capacity["QS"][k] == pytest.approx(by_hand_tons, rel=1e-3)
    doubled = qarvo.analyse(clay_shaft(2000.0), settlement=False).cases[0].capacity
    assert doubled["QS"][k] == pytest.approx(2.0 * by_hand_tons, rel=1e-3)


@pytest.mark.parametrize("example", EXAMPLE_FILES, ids=lambda p: p.stem)
def test_save_writes_what_the_program_saves(example, tmp_path):
    saved = tmp_path / "saved.kv8d"
    project = qarvo.read_project(str(example))
    project.save(str(saved))
    again = tmp_path / "again.kv8d"
    qarvo.read_project(str(saved)).save(str(again))
    assert saved.read_bytes() == again.read_bytes()
    assert saved.read_bytes() == example.read_bytes()


def test_edits_copies_and_units():
    project = qarvo.read_project(str(EXAMPLES / "sand-over-clay.kv8d"))
    copy = project.copy()
    copy.layers[1].set("cu", top=3000.0)
    assert project.layers[1].get("cu")[0] != 3000.0
    assert copy.layers[1].get("cu")[0] == 3000.0
    with pytest.raises(ValueError, match="no parameter"):
        copy.layers[0].get("cu")
    with pytest.raises(ValueError, match="unknown soil type"):
        copy.layers[0].type = "peat"
    copy.units = "si"
    assert copy.layers[0].bottom == pytest.approx(20.0 * 0.3048, rel=1e-3)
    added = copy.add_layer("weak rock", 40.0)
    assert added.type_code == 6 and "core_modulus" in added.parameters
    assert qarvo.LAYER_PARAMETERS["weak rock"]["core_modulus"] == ("lb/in2", "kN/m2")
    copy.remove_layer(added.index)
    assert len(copy.layers) == 2


def test_a_malformed_file_names_its_line(tmp_path):
    text = (EXAMPLES / "sand-over-clay.kv8d").read_text(encoding="latin-1").splitlines()
    text[2] = "two 1 1.0 1.0 1 2 0 0 0 0.0"
    broken = tmp_path / "broken.kv8d"
    broken.write_text("\r\n".join(text) + "\r\n", encoding="latin-1")
    with pytest.raises(qarvo.ProjectError) as error:
        qarvo.read_project(str(broken))
    assert error.value.line == 3
    assert error.value.item == 1
    assert isinstance(error.value, ValueError)


def test_two_threads_give_what_one_after_the_other_gives():
    projects = [qarvo.read_project(str(path)) for path in EXAMPLE_FILES[:2]]
    alone = [qarvo.analyse(p, threads=1) for p in projects]
    together = [None, None]

    def analyse(i):
        together[i] = qarvo.analyse(projects[i], threads=1)

    workers = [threading.Thread(target=analyse, args=(i,)) for i in range(2)]
    for w in workers:
        w.start()
    for w in workers:
        w.join()
    for a, b in zip(alone, together):
        assert a.code == b.code and len(a.cases) == len(b.cases)
        for ca, cb in zip(a.cases, b.cases):
            for name in ca.capacity:
                assert np.array_equal(ca.capacity[name], cb.capacity[name])
            for name in ca.settlement:
                for column in ca.settlement[name]:
                    assert np.array_equal(ca.settlement[name][column], cb.settlement[name][column])


def test_calibration_factors_change_the_trend_curve_only():
    project = qarvo.read_project(str(EXAMPLES / "sand-over-clay.kv8d"))
    plain = qarvo.analyse(project).cases[0]
    tuned = qarvo.analyse(project, side_factor=1.3, tip_factor=0.7).cases[0]
    for name in plain.capacity:
        assert np.array_equal(plain.capacity[name], tuned.capacity[name])
    for name in plain.settlement:
        same = all(np.array_equal(plain.settlement[name][c], tuned.settlement[name][c]) for c in plain.settlement[name])
        assert same == (name != "trend"), name
    with pytest.raises(ValueError, match="from 0.2 to 5"):
        qarvo.analyse(project, side_factor=6.0)


def test_records_are_plain_rows():
    results = qarvo.analyse(qarvo.read_project(str(EXAMPLES / "sand-over-clay.kv8d")), settlement=False)
    records = results.to_records()
    assert len(records) == len(results.cases[0].capacity["depth"])
    assert set(records[0]) >= {"case", "diameter", "length", "depth", "QS", "QB", "QU"}


def test_the_parametric_study_example_runs(tmp_path):
    script = EXAMPLES / "parametric_study.py"
    done = subprocess.run([sys.executable, str(script)], cwd=tmp_path, capture_output=True, text=True,
                          env={**os.environ, "MPLBACKEND": "Agg", "PYTHONPATH": os.path.dirname(qarvo.__file__)})
    assert done.returncode == 0, done.stderr
    assert len(done.stdout.splitlines()) >= 11


def test_run_writes_what_the_runner_writes(tmp_path):
    ours, theirs = tmp_path / "module", tmp_path / "runner"
    ours.mkdir()
    theirs.mkdir()
    example = EXAMPLES / "sand-over-clay.kv8d"
    shutil.copy(example, ours / example.name)
    outcome = qarvo.run(str(ours / example.name))
    assert (outcome.code, outcome.first_error, outcome.results_replaced) == (0, "", True)
    assert outcome.report == str(ours / "sand-over-clay.kv8o")
    runner_lines = report_of(example, theirs)
    # The reports differ in their time of day and their folder alone.
    varying = re.compile(r"\d{1,2}:\d\d:\d\d|Path to file locations")
    module_lines = pathlib.Path(outcome.report).read_text(encoding="latin-1").splitlines()
    assert [l for l in module_lines if not varying.search(l)] == [l for l in runner_lines if not varying.search(l)]
    with pytest.raises(FileNotFoundError):
        qarvo.run(str(ours / "missing.kv8d"))


def test_a_save_that_fails_says_why_and_keeps_the_project(tmp_path):
    project = qarvo.read_project(str(EXAMPLES / "sand-over-clay.kv8d"))
    with pytest.raises(RuntimeError, match="cannot be saved"):
        project.save(str(tmp_path / "no such folder" / "x.kv8d"))
    project.save(str(tmp_path / "x.kv8d"))
    assert (tmp_path / "x.kv8d").read_bytes() == (EXAMPLES / "sand-over-clay.kv8d").read_bytes()


def test_the_readers_warnings_come_first_in_their_order():
    # Factors of safety that are not positive: the reader uses 1 for each and
    # says so, side friction first, as the run notes do.
    project = qarvo.read_project(str(EXAMPLES / "sand-over-clay.kv8d"))
    project.fs_side = 0.0
    project.fs_tip = 0.0
    results = qarvo.analyse(project, settlement=False)
    texts = [w["text"] for w in results.warnings[:2]]
    assert texts == ["THE FACTOR OF SAFETY FOR SIDE FRICTION IS NOT POSITIVE; 1 IS USED",
                     "THE FACTOR OF SAFETY FOR BASE IS NOT POSITIVE; 1 IS USED"]
    assert all(w["case"] is None for w in results.warnings[:2])
