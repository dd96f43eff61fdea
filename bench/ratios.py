"""Measures the app against nginx on loopback. Usage: ratios.py BUILD_DIR"""

import contextlib
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
from collections import defaultdict, namedtuple
from pathlib import Path
from statistics import median

BUILD = Path(sys.argv[1]).resolve()
SAMPLE = BUILD / "sample"
ROUNDS = 7
FRAME_PERIOD = 1 / 60
START_DELAY = 0.1
CONTENT = {"sample": (0, 0), "large": (64, 8 << 20), "small": (5000, 16 << 10)}

Run = namedtuple("Run", "seconds mebibytes output")


def measure(*command):
    os.sync()  # So that no run pays for what an earlier one wrote.
    begun = time.perf_counter()
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True) as process:
        output = process.stdout.read()
        _, status, usage = os.wait4(process.pid, 0)
    if status != 0 or "ruvuvude:" in output:
        sys.exit(f"{command[0]} failed:\n{output}")
    return Run(time.perf_counter() - begun, usage.ru_maxrss / 1024, output)


def publish(work, name, count, size):
    """The sample and so many bundles of random bytes, under a path of their own on the server."""
    files = shutil.copytree(SAMPLE / "content", work / "files/content").parent
    shutil.copy(SAMPLE / "libgame.so", files)
    manifest = json.loads((SAMPLE / "manifest.json").read_text())
    for number in range(count):
        asset = f"extra{number}"
        (files / asset).write_bytes(os.urandom(size))
        manifest["bundles"].append({"name": asset, "labels": ["common"], "assets": {asset: asset}})
    (files / "manifest.json").write_text(json.dumps(manifest))
    measure(BUILD / "bin/ruvuvude-publish", "--manifest", files / "manifest.json", "--key", SAMPLE / "signing-key.pem",
            "--out", work / "www" / name)
    shutil.rmtree(files)


@contextlib.contextmanager
def nginx(work):
    with socket.create_server(("127.0.0.1", 0)) as free:
        address = free.getsockname()
    temporary = "".join(f"{kind}_temp_path temp;" for kind in ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
    (work / "nginx.conf").write_text(f"""
        daemon off; master_process off; pid nginx.pid; events {{}}
        http {{ access_log off; sendfile on; {temporary} server {{ listen 127.0.0.1:{address[1]}; root www; }} }}""")
    with subprocess.Popen(["nginx", "-p", work, "-c", "nginx.conf", "-e", "stderr"]) as server:
        try:
            while server.poll() is None:
                with contextlib.suppress(OSError), socket.create_connection(address):
                    break
                time.sleep(0.05)
            yield f"http://127.0.0.1:{address[1]}"
        finally:
            server.terminate()


def one_round(work, url, runs):
    def boot(name, program="bin/ruvuvude"):
        return measure(BUILD / program, "--config", SAMPLE / "app.toml", "--content-url", f"{url}/{name}", "--data-dir",
                       work / "out", "--headless", "--exit-after-boot")

    def afresh():
        shutil.rmtree(work / "out", ignore_errors=True)
        (work / "out").mkdir()

    afresh()
    runs["first start"].append(boot("sample"))
    runs["later start"].append(boot("sample"))
    runs["jvm"].append(measure("java", "-Xms8m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1", "-Xrs",
                               "-XX:-UsePerfData", "-cp", work, "Empty"))
    for name in "large", "small":
        afresh()
        runs[name].append(boot(name))
        afresh()
        runs[name, "frames"].append(boot(name, "bench/frame-bench"))
        afresh()
        bundles = (work / "www" / name).glob("Android/catalog/extra*")
        (work / "urls").write_text("".join(f"url = {url}/{file.relative_to(work / 'www')}\n" for file in bundles))
        runs[name, "curl"].append(measure("curl", "--silent", "--fail", "--parallel", "--parallel-max", "8",
                                          "--output-dir", work / "out", "--remote-name-all", "--config", work / "urls"))


def broadcast_costs():
    report = json.loads(measure(BUILD / "bench/broadcast-bench", "--benchmark_format=json", "--benchmark_repetitions=5",
                                "--benchmark_enable_random_interleaving").output)
    medians = {row["run_name"]: row for row in report["benchmarks"] if row.get("aggregate_name") == "median"}
    return medians["Broadcast"], medians["BareMap"]


def report(runs):
    def seconds(key):
        return median(run.seconds for run in runs[key])

    def line(work, result, limit, ours, baseline, unit):
        print(f"{work:<44}{result:<12}at most {limit:<4}({ours:.3g} {unit} against {baseline:.3g} {unit})")

    def ratio(work, ours, baseline, unit, limit):
        line(work, f"{ours / baseline:.2f} x", limit, ours, baseline, unit)

    for name, work in ("large", "64 bundles of 8 MiB"), ("small", "5,000 bundles of 16 KiB"):
        ratio(work + ", against curl", seconds(name) - seconds("first start"), seconds((name, "curl")), "s", 2)
    peak, usual = (median(run.mebibytes for run in runs[key]) for key in ("large", "first start"))
    line("peak memory, above the sample alone", f"{peak - usual:+.1f} MiB", 16, peak, usual, "MiB")
    ratio("nothing to download, against delay and JVM", seconds("later start"), START_DELAY + seconds("jvm"), "s", 2)
    longest = max(float(run.output.split()[-1]) for name in ("large", "small") for run in runs[name, "frames"])
    ratio("longest frame, against its period", longest * 1000, FRAME_PERIOD * 1000, "ms", 3)
    broadcast, bare = broadcast_costs()
    ratio("a broadcast, against a bare map", broadcast["cpu_time"], bare["cpu_time"], "ns", 2)
    print(f"{'allocations of a broadcast':<44}{broadcast['allocations']:.0f}")


def main():
    runs = defaultdict(list)
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        for name, (count, size) in CONTENT.items():
            publish(work, name, count, size)
        (work / "Empty.java").write_text("class Empty { public static void main(String[] arguments) {} }")
        measure("javac", work / "Empty.java")
        with nginx(work) as url:
            for _ in range(ROUNDS):
                one_round(work, url, runs)
    print(f"Medians of {ROUNDS} rounds; the longest frame is the worst of them all.")
    report(runs)


if __name__ == "__main__":
    main()
