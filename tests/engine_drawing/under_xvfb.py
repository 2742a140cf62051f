#!/usr/bin/python3
"""Runs a program under a private X server (Xvfb picks a free display):
    under_xvfb.py PROGRAM [ARG...]
and ends with the program's exit code."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "engine_platform"))
from window_under_xvfb import start_xvfb  # noqa: E402

server, display = start_xvfb()
try:
    code = subprocess.run(sys.argv[1:], env=dict(os.environ, DISPLAY=display)).returncode
finally:
    server.terminate()
    server.wait()
sys.exit(code)
