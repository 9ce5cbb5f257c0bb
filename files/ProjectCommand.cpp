/*
 * Stores are copied as whole arrays, with the counts carried beside them where a dialog preview
 * may change both. The loading and warning helpers turn a failed read into a message box and a
 * false result, so callers only test the return value. Saving text goes through a hidden temporary
 * file in the target's own folder, which is renamed over the target only after everything has been
 * written and closed.
 */
#include "files/ProjectCommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

#include "model/Compute.h"
#include "model/DrawObject.h"
#include "model/NearestIndex.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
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

bool LoadProjectOrWarn(TForm_Zentova* f, const String& path, ProjectContents& file, int textslot, int captionslot,
                       bool checklinks) {
  TRACE("projectcommand::LoadProjectOrWarn");
  switch (LoadProjectFile(path, file, checklinks)) {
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

// Marks and links are not part of this copy, so code running between backup and restore must leave
// them alone.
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

void FillUndoLevels(TForm_Zentova*) {
  TRACE("projectcommand::FillUndoLevels");
  DrawObject->FillUndoRing();
  // The whole drawing is new: the nearest-object grid is made for it now, not on the
  // first mouse move.
  nearest::FollowNewDrawing();
}

bool MayOverwrite(TForm_Zentova* f, const String& path) {
  TRACE("projectcommand::MayOverwrite");
  if (!QFileInfo(path).exists()) return true;
  const int answer = MessageBox(Text(403), Text(404), MB_YESNO);
  f->refreshrequest = true;
  return answer == IDYES;
}

bool RoutingRefused(TForm_Zentova* f) {
  TRACE("projectcommand::RoutingRefused");
  // A true result from the check means the routing was broken, so false is the good case here.
  if (!Compute->integritycheck()) return false;
  Warn(f, 535, 536);
  return true;
}

String CreateTemporaryBeside(const String& path, FILE*& stream) {
  TRACE("projectcommand::CreateTemporaryBeside");
  stream = nullptr;
  const QFileInfo target(path);
  // mkstemp replaces the six X's in this buffer, so name afterwards holds the real file name:
  // part.txt may become .part.txt.a1B2c3. Staying in the same folder keeps the later rename within
  // one file system.
  QByteArray name = QFile::encodeName(QDir(target.absolutePath()).filePath("." + target.fileName() + ".XXXXXX"));
  const int fd = mkstemp(name.data());
  if (fd < 0) return String();
  struct stat old;
  mode_t mode;
  // mkstemp creates the file for its owner alone, so the permission bits are taken from the file
  // to be replaced, without its type bits.
  if (stat(QFile::encodeName(path).constData(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives 0666
    // & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  fchmod(fd, mode);
  stream = fdopen(fd, "wb");
  // Until fdopen succeeds the descriptor belongs to this function; afterwards the caller's fclose
  // closes it.
  if (!stream) {
    close(fd);
    unlink(name.constData());
    return String();
  }
  return QFile::decodeName(name);
}

bool MayReplace(const String& path) {
  TRACE("projectcommand::MayReplace");
  const QByteArray target = QFile::encodeName(path);
  return access(target.constData(), F_OK) != 0 || access(target.constData(), W_OK) == 0;
}

bool WriteTextSafely(const String& path, const std::string& text) {
  TRACE("projectcommand::WriteTextSafely");
  if (path.isEmpty() || !MayReplace(path)) return false;
  FILE* stream = nullptr;
  const String temporary = CreateTemporaryBeside(path, stream);
  if (temporary.isEmpty()) return false;
  const QByteArray tempname = QFile::encodeName(temporary);
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
  // fclose comes first so that the stream is closed even after a failed write, and its own error
  // still prevents the rename.
  if (std::fclose(stream) != 0 || !written ||
      std::rename(tempname.constData(), QFile::encodeName(path).constData()) != 0) {
    unlink(tempname.constData());
    return false;
  }
  return true;
}

}  // namespace projectcommand
