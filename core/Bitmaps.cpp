/*
 * Holds the shared picture pointers and the table pairing them with file names. The pointers are
 * null until CreateSharedBitmaps gives each an empty bitmap, so it must run before a picture is
 * loaded or drawn through them. The table stores the addresses of the pointers, not their values,
 * and so stays valid although it is built before the bitmaps exist.
 */
#include "core/Bitmaps.h"

TBitmap* inpnumbitmap = nullptr;
TBitmap* inprotlinebitmap = nullptr;
TBitmap* inptransbitmap = nullptr;
TBitmap* selwinbitmap = nullptr;
TBitmap* selsegbitmap = nullptr;
TBitmap* duplionbitmap = nullptr;
TBitmap* duplioffbitmap = nullptr;
TBitmap* parahori3ptsbitmap = nullptr;
TBitmap* paraverti3ptsbitmap = nullptr;
TBitmap* parahori2ptstangbitmap = nullptr;
TBitmap* paraverti2ptstangbitmap = nullptr;
TBitmap* configmatbitmap = nullptr;
TBitmap* configmotbitmap = nullptr;
TBitmap* configcncbitmap = nullptr;
TBitmap* leadrefbitmap = nullptr;
// This bitmap and axisbitmap are created with the others but have no row in the table.
TBitmap* backgroundbitmap = nullptr;
TBitmap* axisbitmap = nullptr;

const NamedPicture MainWindowPictures[15] = {
    {&inpnumbitmap, "inp_num.bmp"},
    {&inprotlinebitmap, "inp_rot_line.bmp"},
    {&inptransbitmap, "inp_trans.bmp"},
    {&selwinbitmap, "sel_win.bmp"},
    {&selsegbitmap, "sel_seg.bmp"},
    {&duplionbitmap, "dupli_on.bmp"},
    {&duplioffbitmap, "dupli_off.bmp"},
    {&parahori3ptsbitmap, "para_hori_3pts.bmp"},
    {&paraverti3ptsbitmap, "para_verti_3pts.bmp"},
    {&parahori2ptstangbitmap, "para_hori_2pts_tang.bmp"},
    {&paraverti2ptstangbitmap, "para_verti_2pts_tang.bmp"},
    {&configmatbitmap, "config_mat_hrdplast.bmp"},
    {&configmotbitmap, "config_mot_3stp0svr.bmp"},
    {&configcncbitmap, "config_cnc_mach3.bmp"},
    {&leadrefbitmap, "leadrefpic1.bmp"},
};

void CreateSharedBitmaps() {
  // The first pointer stands for the whole set; a repeated call keeps the existing bitmaps and
  // their contents.
  if (inpnumbitmap) return;
  for (TBitmap** b : {&inpnumbitmap, &inprotlinebitmap, &inptransbitmap, &selwinbitmap, &selsegbitmap,
                      &duplionbitmap, &duplioffbitmap, &parahori3ptsbitmap, &paraverti3ptsbitmap,
                      &parahori2ptstangbitmap, &paraverti2ptstangbitmap, &configmatbitmap, &configmotbitmap,
                      &configcncbitmap, &leadrefbitmap, &backgroundbitmap, &axisbitmap})
    *b = new TBitmap;
}
