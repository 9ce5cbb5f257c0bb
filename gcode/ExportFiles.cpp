/*
 * Asks for the name of an export file and writes it through a temporary file, so that a failed
 * export leaves an earlier file as it was. ChooseFile comes first and yields the path; WriteWhole
 * then lets the caller's body produce the text.
 */
#include "gcode/ExportFiles.h"

#include <QFile>
#include <QSaveFile>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "render/ZentovaAttribute.h"

namespace gcodeexport {

bool FileExists(const String& path) {
  TRACE("gcodeexport::FileExists");
  // A file that exists but cannot be read counts as absent, so ChooseFile asks no overwrite
  // question for it.
  std::FILE* f = OpenForReading(path);
  if (!f) return false;
  std::fclose(f);
  return true;
}

std::FILE* OpenForReading(const String& path) {
  TRACE("gcodeexport::OpenForReading");
  return std::fopen(QFile::encodeName(path).constData(), "r");
}

void NotSaved(TForm_Zentova& f) {
  TRACE("gcodeexport::NotSaved");
  MessageBox(Attribute->MessageTable[206], Attribute->MessageTable[207], MB_OK);
  f.refreshrequest = true;
}

bool ChooseFile(TForm_Zentova& f, TSaveDialog* dialog, String& path) {
  TRACE("gcodeexport::ChooseFile");
  if (!dialog->Execute()) {
    NotSaved(f);
    return false;
  }
  path = dialog->FileName;
  f.refreshrequest = true;
  if (FileExists(path)) {
    const int answer = MessageBox(Attribute->MessageTable[403], Attribute->MessageTable[404], MB_YESNO);
    f.refreshrequest = true;
    // path already holds the refused name here, so callers must go by the result.
    if (answer == IDNO) return false;
  }
  return true;
}

bool WriteWhole(const String& path, const std::function<bool(OutText&)>& body) {
  TRACE("gcodeexport::WriteWhole");
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  OutText out([&file](const char* data, std::size_t size) {
    return file.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
  });
  const bool produced = body(out);
  if (!out.Flush() || !produced) {
    // After cancelWriting, commit discards the temporary file instead of renaming it.
    file.cancelWriting();
    file.commit();
    return false;
  }
  return file.commit();
}

}  // namespace gcodeexport
