#!/usr/bin/env python3
"""Installs the build into a fresh prefix and runs what a technician runs from there.

    install_test.py CMAKE BUILD_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

PROGRAMS = ("fpservice", "fpdemo", "fpcli", "fpsim", "fpsim-view")
# What the programs load, by the names they look for below share/fptoolkit.
DATA = ("help/10000.html", "Source/AXOFiscalPrinterLibDemoForm.pas", "VORMENA.bmp",
        "VORMENA.PNG", "Grafiki/00 vormena.bmp", "examples/UrzedySkarbowe.txt")
DESKTOP = ("org.fptoolkit.fpservice", "org.fptoolkit.fpdemo")


def run(args: list, **kwargs) -> subprocess.CompletedProcess:
    return subprocess.run(args, capture_output=True, text=True, timeout=120, **kwargs)


def main(cmake: str, build: str) -> int:
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        # Installed under one name and moved: the programs must find their data from where
        # they lie, not from the prefix they were built for.
        prefix = os.path.join(folder, "moved")
        done = run([cmake, "--install", build, "--prefix", os.path.join(folder, "usr"),
                    "--component", "fptoolkit"])
        if done.returncode != 0:
            print("cmake --install failed:\n" + done.stdout + done.stderr)
            return 1
        os.rename(os.path.join(folder, "usr"), prefix)
        share = os.path.join(prefix, "share")

        for name in PROGRAMS:
            if not os.access(os.path.join(prefix, "bin", name), os.X_OK):
                failures.append(f"bin/{name} is not installed")
        for name in DATA:
            if not os.path.isfile(os.path.join(share, "fptoolkit", name)):
                failures.append(f"share/fptoolkit/{name} is not installed")
        for name in ("fpcli", "fpsim"):
            if not os.path.isfile(os.path.join(share, "bash-completion", "completions", name)):
                failures.append(f"no bash completion for {name}")
        # The libraries are the programs' own business until they have packages of their own.
        if os.path.exists(os.path.join(prefix, "lib")) or os.path.exists(
                os.path.join(prefix, "include")):
            failures.append("libraries or headers were installed")

        for name in ("fpcli", "fpsim"):
            done = run([os.path.join(prefix, "bin", name), "--help"])
            if done.returncode != 0 or "usage: " + name not in done.stdout:
                failures.append(f"installed {name} --help: exit {done.returncode} {done.stderr}")
        done = run([os.path.join(prefix, "bin", "fpservice"), "--help"],
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        expected = "help pages: " + os.path.join(share, "fptoolkit", "help")
        if expected not in done.stdout.splitlines():
            failures.append(f"installed fpservice looks for its help elsewhere: {done.stdout}")

        page = os.path.join(share, "man", "man1", "fpcli.1.gz")
        if not os.path.isfile(page):
            failures.append("share/man/man1/fpcli.1.gz is not installed")
        elif shutil.which("man"):
            done = run(["man", "-l", page], env=dict(os.environ, MANWIDTH="80", MAN_KEEP_STDERR="1"))
            if done.returncode != 0 or "fpcli" not in done.stdout:
                failures.append(f"man -l {page}: exit {done.returncode} {done.stderr}")
        for name in DESKTOP:
            entry = os.path.join(share, "applications", name + ".desktop")
            if not os.path.isfile(os.path.join(share, "icons", "hicolor", "scalable", "apps",
                                               name + ".svg")):
                failures.append(f"no icon for {name}")
            if shutil.which("desktop-file-validate"):
                done = run(["desktop-file-validate", entry])
                if done.returncode != 0 or done.stdout.strip():
                    failures.append(f"{entry}: {done.stdout}{done.stderr}")
            metainfo = os.path.join(share, "metainfo", name + ".metainfo.xml")
            if shutil.which("appstreamcli"):
                done = run(["appstreamcli", "validate", "--no-net", metainfo])
                if done.returncode != 0:
                    failures.append(f"{metainfo}: {done.stdout}{done.stderr}")
            elif not os.path.isfile(metainfo):
                failures.append(f"{metainfo} is not installed")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
