// How many of the processors this process may run on other processes leave free: a draw
// shared with a thread that finds its processor taken runs after the caller's part, not
// beside it, and costs more than drawing alone for nothing.
#pragma once

// The processors of the processors this process may run on that other processes have
// left free since it last asked, counted whole (one left half free or more counts);
// at least 1. Asked again within a few ticks, it gives the last answer; asked first,
// or where the system's statistics cannot be read, every processor counts free.
int FreeProcessors();
