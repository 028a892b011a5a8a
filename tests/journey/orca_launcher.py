#!/usr/bin/python3
"""Runs Debian's Orca (/usr/bin/orca, its own main()) for the journey:
orca_launcher.py LOG [ORCA OPTIONS...]

Two things differ from starting /usr/bin/orca with --debug-file:
- Orca's debug log is opened line-buffered, so the journey can follow what Orca says while it
  runs, and nothing is lost when Orca has to be killed (it often ignores SIGTERM while it waits
  in its main loop).
- Orca refuses to start while any process named orca runs under the same user, even one on
  another display and bus; each journey has its own buses, so that check is skipped.
Orca's speech goes nowhere (no speech server is reached); its log still records every
utterance as a "SPEECH OUTPUT: '...'" line before it would hand it over."""
import sys

if len(sys.argv) < 2:
    sys.exit(__doc__)

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8", errors="replace")

ORCA = "/usr/bin/orca"
with open(ORCA, encoding="utf-8") as source:
    code = compile(source.read(), ORCA, "exec")
orca = {"__name__": "journey_orca", "__file__": ORCA, "__builtins__": __builtins__}
exec(code, orca)  # defines Orca's main() without running it
orca["otherOrcas"] = lambda: []
sys.argv = ["orca"] + sys.argv[2:]
sys.exit(orca["main"]())
