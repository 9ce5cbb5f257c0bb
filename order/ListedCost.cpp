// The cost button of the payment page: every listed project file is checked and priced
// from its own header and rout section, and the prices are added up.
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "order/CostEstimate.h"
#include "order/OrderPages.h"
#include "order/ProjectFileCost.h"
#include "order/VisaSend.h"
#include "platform/FloatFormat.h"
#include "platform/Services.h"

using orderpages::Text;

void TForm_VisaSend::Button3Click(TObject* Sender) {
  TRACE("TForm_VisaSend::Button3Click");
  TForm_Zentova* f = &main_;
  costcomputed = true;
  bool error = false;
  long double total = 0;
  // Pricing a file must not change the single cut the drawing's own work uses.
  const double singlecut = f->depthofsinglecut;
  for (int i = 0; i < FilePath->Items()->Count(); ++i) {
    const String path = FilePath->Items()->Strings(i);
    QByteArray text;
    if (!projectfile::ReadText(path, text)) {
      MessageBox(Text(92), Text(213), MB_OK);
      f->refreshrequest = true;
      error = true;
      costcomputed = false;
      continue;
    }
    ProjectCostHeader header;
    int32_t count = 0;
    if (!projectfile::ChecksumMatches(text) ||
        !projectfile::ReadHeaderAndRouts(text, header, transmitrecords, MaxObjects, count)) {
      MessageBox(Text(92) + "  " + path, Text(213), MB_OK);
      error = true;
      f->refreshrequest = true;
    }
    if (error) continue;
    f->costmaterialkind = header.materialkind;
    f->costthickness = header.thickness;
    f->costcolour = header.colour;
    f->costworkwidth = header.workwidth;
    f->costworkheight = header.workheight;
    CostEstimateInput in;
    in.records = transmitrecords;
    in.count = count;
    in.smoothedges = header.smoothedges;
    in.sizesincm = true;
    in.unitmetric = Conv->unitmetric;
    in.passmaterialkind = header.materialkind;
    total += EstimateCost(*f, in);
  }
  f->depthofsinglecut = singlecut;
  f->projectcost = static_cast<double>(total);
  Cost->SetText(FloatToStrF(f->projectcost, ffFixed, 15, 2) + "$CND");
}
