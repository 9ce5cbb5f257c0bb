#include "files/ProjectCommand.h"

#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Services.h"
#include "platform/Trace.h"

namespace projectcommand {

void StepBack(TForm_Zentova* f) {
  TRACE("projectcommand::StepBack");
  Word key = 27;
  f->EscKeyPress(f, key, TShiftState());
}

void Warn(TForm_Zentova* f, int textslot, int captionslot) {
  TRACE("projectcommand::Warn");
  MessageBox(Text(textslot), Text(captionslot), MB_OK);
  f->refreshrequest = true;
}

void WarnCorrupted(TForm_Zentova* f, const String& path) {
  TRACE("projectcommand::WarnCorrupted");
  MessageBox(Text(92) + "  " + path, Text(213), MB_OK);
  f->refreshrequest = true;
}

bool LoadProjectOrWarn(TForm_Zentova* f, const String& path, ProjectContents& file, int textslot, int captionslot) {
  TRACE("projectcommand::LoadProjectOrWarn");
  switch (LoadProjectFile(path, file)) {
    case ProjectRead::CannotOpen:
      Warn(f, textslot, captionslot);
      return false;
    case ProjectRead::Corrupted:
      WarnCorrupted(f, path);
      return false;
    case ProjectRead::Ok:
      break;
  }
  return true;
}

void TakeSavedSnapshot() {
  TRACE("projectcommand::TakeSavedSnapshot");
  CopyStore(savedobjects, objects);
  CopyStore(savedrouts, routs);
}

void BackUpStores(TForm_Zentova* f) {
  TRACE("projectcommand::BackUpStores");
  CopyStore(backupobjects, objects);
  CopyStore(backuprouts, routs);
  f->backupobjnum = f->objnum;
  f->backuptracecnt = f->tracecnt;
}

void RestoreStores(TForm_Zentova* f) {
  TRACE("projectcommand::RestoreStores");
  CopyStore(objects, backupobjects);
  CopyStore(routs, backuprouts);
  f->objnum = f->backupobjnum;
  f->tracecnt = f->backuptracecnt;
}

void DrawRecord(const ObjectRecord& rec) {
  TRACE("projectcommand::DrawRecord");
  switch (rec.type) {
    case otLine:
      DrawObject->Line(rec);
      break;
    case otArc:
      DrawObject->Circle(rec);
      break;
    case otParabola:
    case otRotatedParabola:
      DrawObject->Spline(rec);
      break;
    case otPoint:
      DrawObject->Point(rec);
      break;
  }
}

}  // namespace projectcommand
