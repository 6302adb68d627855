#!/usr/bin/env python3
"""Times a program's launch as a player's stopwatch would: from the exec until its first frame is
on the X screen, watched from outside the process by reading the screen's pixels. Then reads the
program's resident memory after it has settled.

    first_frame.py [--settle SECONDS] -- PROGRAM ARGS...

Prints one line: "first_frame_ms=N rss_mb=M". Run it on an X server whose root window is black
(Xvfb -br); a frame counts as drawn when at least a third of the sampled points are no longer
black.
"""
import ctypes
import ctypes.util
import os
import signal
import subprocess
import sys
import time


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


ZPIXMAP = 2
ALL_PLANES = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)


class Screen:
    """Rows of the X screen, read a few at a time."""

    def __init__(self):
        x = ctypes.CDLL(ctypes.util.find_library("X11"))
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XDisplayWidth.argtypes = x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XGetSubImage.restype = ctypes.POINTER(XImage)
        x.XGetSubImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int,
                                   ctypes.POINTER(XImage), ctypes.c_int, ctypes.c_int]
        self.x = x
        self.dpy = x.XOpenDisplay(None)
        if not self.dpy:
            sys.exit("first_frame.py: no X display")
        self.root = x.XDefaultRootWindow(self.dpy)
        self.w = x.XDisplayWidth(self.dpy, 0)
        self.h = x.XDisplayHeight(self.dpy, 0)
        self.rows = [self.h * k // 8 for k in range(1, 8)]
        self.image = x.XGetImage(self.dpy, self.root, 0, 0, self.w, 1, ALL_PLANES, ZPIXMAP)

    def lit_share(self):
        """The share of sampled points that are not black."""
        lit = total = 0
        step = 8
        for y in self.rows:
            self.x.XGetSubImage(self.dpy, self.root, 0, y, self.w, 1, ALL_PLANES, ZPIXMAP,
                                self.image, 0, 0)
            img = self.image.contents
            bpp = img.bits_per_pixel // 8
            data = ctypes.string_at(img.data, img.bytes_per_line)
            for x in range(0, self.w, step):
                p = data[x * bpp:x * bpp + 3]
                total += 1
                lit += max(p) > 24
        return lit / total


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def main():
    args = sys.argv[1:]
    settle = 2.0
    if args[:1] == ["--settle"]:
        settle = float(args[1])
        args = args[2:]
    if args[:1] == ["--"]:
        args = args[1:]
    screen = Screen()
    if screen.lit_share() > 0.05:
        sys.exit("first_frame.py: the screen is not black before the launch")
    start = time.perf_counter()
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    first = None
    while proc.poll() is None and time.perf_counter() - start < 20:
        if screen.lit_share() >= 1 / 3:
            first = (time.perf_counter() - start) * 1000
            break
    rss = 0.0
    if first is not None:
        time.sleep(settle)
        if proc.poll() is None:
            rss = rss_mb(proc.pid)
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    # The screen goes black again before the next launch.
    while screen.lit_share() > 0.05 and time.perf_counter() - start < 30:
        time.sleep(0.01)
    if first is None:
        sys.exit("first_frame.py: no frame was seen")
    print(f"first_frame_ms={first:.1f} rss_mb={rss:.1f}")


if __name__ == "__main__":
    main()
