# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmark scripts whose programs take fresh memory. A virtual machine's host backs
# guest memory only when the guest first uses it, which makes the first use of each page many times
# dearer than on a real machine (measured here: 200 MB in huge pages 6 ms once backed, 80 to 340 ms
# before), and would charge a run with whatever memory the machine happened never to have used.
#
#   warm_memory   touches the machine's free memory once, leaving 2 GB to everything else;
#                 WARM_MEMORY=0 leaves it alone
warm_memory() {
  [ "${WARM_MEMORY:-1}" = 0 ] && return 0
  python3 - <<'PY'
import mmap
available = next(int(l.split()[1]) for l in open("/proc/meminfo") if l.startswith("MemAvailable:")) * 1024
size = max(0, available - (2 << 30)) // (2 << 20) * (2 << 20)
if size:
    memory = mmap.mmap(-1, size)
    memory.madvise(mmap.MADV_HUGEPAGE)
    for at in range(0, size, 4096):
        memory[at] = 1
    memory.close()
PY
}
