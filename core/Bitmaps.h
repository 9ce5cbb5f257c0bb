// The shared pictures, made empty at start and loaded by the main window.
#pragma once

#include "platform/Graphics.h"

extern TBitmap* inpnumbitmap;             // side panel: typed-entry mode
extern TBitmap* inprotlinebitmap;         // side panel: rotation by a line
extern TBitmap* inptransbitmap;           // side panel: translation
extern TBitmap* selwinbitmap;             // side panel: window selection
extern TBitmap* selsegbitmap;             // side panel: single-object selection
extern TBitmap* duplionbitmap;            // side panel: Duplicate on
extern TBitmap* duplioffbitmap;           // side panel: Duplicate off
extern TBitmap* parahori3ptsbitmap;       // side panel: horizontal parabola, three points
extern TBitmap* paraverti3ptsbitmap;      // side panel: vertical parabola, three points
extern TBitmap* parahori2ptstangbitmap;   // side panel: horizontal parabola, two points and a tangent
extern TBitmap* paraverti2ptstangbitmap;  // side panel: vertical parabola, two points and a tangent
extern TBitmap* configmatbitmap;          // configuration window: material presets
extern TBitmap* configmotbitmap;          // configuration window: motor presets
extern TBitmap* configcncbitmap;          // configuration window: controller presets
extern TBitmap* leadrefbitmap;            // leader wizard identifier picture
extern TBitmap* backgroundbitmap;         // the background picture
extern TBitmap* axisbitmap;               // the axis picture of the side panel

// The 15 pictures the main window loads, in their loading order, with their files.
struct NamedPicture {
  TBitmap** bitmap;
  const char* file;
};
extern const NamedPicture MainWindowPictures[15];

// Makes the 17 empty bitmaps (once).
void CreateSharedBitmaps();
