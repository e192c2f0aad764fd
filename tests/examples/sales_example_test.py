#!/usr/bin/env python3
"""Runs README's Python example against a fresh fpsim and checks the paper and the accounts.

    sales_example_test.py FPSIM EXAMPLE README
"""
import socket
import subprocess
import sys
import tempfile


def control(path: str, line: str) -> str:
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        s.settimeout(10)
        s.connect(path)
        s.sendall(line.encode() + b"\n")
        answer = b""
        while not answer.endswith(b"\n"):
            chunk = s.recv(4096)
            if not chunk:
                break
            answer += chunk
    return answer.decode().rstrip("\n")


def main(fpsim: str, example: str, readme: str) -> int:
    failures = []
    with open(example, encoding="utf-8") as f:
        code = f.read()
    with open(readme, encoding="utf-8") as f:
        if "```python\n" + code + "```\n" not in f.read():
            failures.append("README does not hold the example as it stands in " + example)
    with tempfile.TemporaryDirectory() as folder:
        paper, ctl = folder + "/paper.txt", folder + "/ctl"
        sim = subprocess.Popen([fpsim, "--no-tcp", "--paper", paper, "--control", ctl],
                               stdout=subprocess.PIPE, text=True)
        try:
            pty = None
            for line in sim.stdout:
                if line.startswith("pty: "):
                    pty = line[5:].strip()
                if line.startswith("control: "):
                    break
            if pty is None:
                print("fpsim did not start", file=sys.stderr)
                return 1
            run = subprocess.run([sys.executable, example, pty], capture_output=True, text=True,
                                 timeout=60)
            sys.stdout.write(run.stdout)
            sys.stderr.write(run.stderr)
            if run.returncode != 0:
                failures.append(f"the example ended with {run.returncode}")
            if "paper out: False" not in run.stdout:
                failures.append("the example did not report the status")
            with open(paper, encoding="utf-8") as f:
                printed = f.read()
            for line in ("Chleb", "Mleko"):
                if "\n" + line + "\n" not in printed:
                    failures.append(f"no {line!r} on the paper:\n{printed}")
            state = control(ctl, "state")
            if " receipts=1 " not in state or " A=3.50 " not in state:
                failures.append("the printer's accounts: " + state)
        finally:
            sim.terminate()
            sim.wait(timeout=10)
    for failure in failures:
        print("FAILED: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
