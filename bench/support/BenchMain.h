// Benchmarks run the program's code with quiet services on the offscreen platform.
#pragma once

// Makes the global stores and the program's windows once (for benchmarks that need
// the main window's state).
void EnsureBenchWindows();
