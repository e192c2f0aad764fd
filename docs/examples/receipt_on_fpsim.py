#!/usr/bin/env python3
"""Prints a receipt on fpsim's pty and reads the printer's status; standard library only.

    python3 receipt_on_fpsim.py /dev/pts/N
"""
import os
import select
import sys
import time
import tty

ESC, ENQ, DLE = b"\x1b", b"\x05", b"\x10"


def frame(body: str) -> bytes:
    data = body.encode("ascii")
    check = 0xFF
    for byte in data:
        check ^= byte
    return ESC + b"P" + data + b"%02X" % check + ESC + b"\\"


def read_byte(fd: int, timeout: float = 2.0) -> int:
    if not select.select([fd], [], [], timeout)[0]:
        raise TimeoutError("the printer did not answer")
    return os.read(fd, 1)[0]


def run(fd: int, body: str) -> None:
    """Sends one command, then asks ENQ whether the printer took it."""
    os.write(fd, frame(body))
    os.write(fd, ENQ)
    status = read_byte(fd)
    if not status & 0x04:
        raise RuntimeError(f"the printer refused {body!r} (ENQ {status:#04x})")


def main(path: str) -> int:
    fd = os.open(path, os.O_RDWR | os.O_NOCTTY)
    tty.setraw(fd)
    try:
        run(fd, "0$h")                               # begin a receipt
        run(fd, "1$lChleb\r1\rA/3.50/3.50/")         # line 1: name, quantity, rate/price/value
        run(fd, "2$lMleko\r2\rB/3.00/6.00/")         # line 2
        run(fd, "1;0$e00A\r10.00/9.50/")             # close: 10.00 paid, 9.50 due
        os.write(fd, ENQ)
        enq = read_byte(fd)
        os.write(fd, DLE)
        dle = read_byte(fd)
    finally:
        os.close(fd)
    print(f"receipt printed; in a transaction: {bool(enq & 0x02)}, "
          f"last one correct: {bool(enq & 0x01)}; online: {bool(dle & 0x04)}, "
          f"paper out: {bool(dle & 0x02)}")
    return 0 if enq & 0x01 and not enq & 0x02 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
