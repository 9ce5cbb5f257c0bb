/*
 * Stores the ten customer fields as UTF-8 text and reads them back by position, so the order of
 * the values is the file format. Writing builds the whole text first and replaces the old file
 * only at the commit.
 */
#include "order/Profile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/Trace.h"
#include "platform/Services.h"

namespace {
const char* const kNull = "(null)";
// Fields whose "(null)" reads back empty: business name, telephone, e-mail, postal code.
bool NullMeansEmpty(int field) {
  TRACE("NullMeansEmpty");
  return field == 2 || field == 7 || field == 8 || field == 9; }
}  // namespace

String ProfilePath() {
  TRACE("ProfilePath");
  return QDir(UserSettingsFolder()).filePath("profile.txt");
}

bool WriteProfile(const String& path, const ProfileValues& values) {
  TRACE("WriteProfile");
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  QByteArray text;
  for (const String& v : values) text += (v.isEmpty() ? QByteArray(kNull) : v.toUtf8()) + '\n';
  // A short write is cancelled, so the old profile stays in place.
  if (file.write(text) != text.size()) {
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) return false;
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return true;
}

bool ReadProfile(const String& path, ProfileValues& values) {
  TRACE("ReadProfile");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray all = file.readAll();
  if (all.isEmpty()) return false;
  QList<QByteArray> lines = all.split('\n');
  // Ten written lines split into eleven pieces, the last one empty after the final newline; only
  // the first ten are used.
  for (int i = 0; i < ProfileFields; ++i) {
    String v;
    if (i < lines.size()) {
      QByteArray line = lines[i];
      if (line.endsWith('\r')) line.chop(1);
      // The limit is applied after decoding, so it cannot cut through a multi-byte UTF-8 sequence.
      v = String::fromUtf8(line).left(ProfileLineLimit);
    }
    if (NullMeansEmpty(i) && v == kNull) v.clear();
    values[static_cast<size_t>(i)] = v;
  }
  return true;
}
