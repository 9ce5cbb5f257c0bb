#include "core/TraceFiles.h"

String tracefilename;
bool tracefilechosen = false;
bool statedumpon = false;
bool dumpfileschosen = false;
String statedumpfiles[4];
