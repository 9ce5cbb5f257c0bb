/*
 * Gives the order pages access to a saved project through the model's own parser and checksum
 * functions, so both read the format alike. The usual path is to load the text with its line ends
 * normalised, test its checksum, then parse it and copy out the stock data and rout records.
 */
#include "order/ProjectFileCost.h"

#include <QFile>
#include <algorithm>
#include <string_view>

#include "model/ProjectFormat.h"
#include "platform/Trace.h"

namespace projectfile {

namespace {
std::string_view View(const QByteArray& text) {
  return std::string_view(text.constData(), static_cast<size_t>(text.size()));
}
}  // namespace

int32_t CheckSum(const QByteArray& text) {
  TRACE("projectfile::CheckSum");
  return ProjectChecksum(View(text));
}

bool ChecksumMatches(const QByteArray& text) {
  TRACE("projectfile::ChecksumMatches");
  return ProjectChecksumVerifies(View(text));
}

bool ReadText(const String& path, QByteArray& text) {
  TRACE("projectfile::ReadText");
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
  text = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  // Done before any checksum is taken, so a file with CR LF line ends gives the same sum as one
  // with LF.
  text.replace("\r\n", "\n");
  return true;
}

bool VerifyCheckSum(const String& path) {
  TRACE("projectfile::VerifyCheckSum");
  QByteArray text;
  return ReadText(path, text) && ChecksumMatches(text);
}

bool ReadHeaderAndRouts(const QByteArray& text, ProjectCostHeader& header, ObjectRecord* records, int32_t capacity,
                        int32_t& count) {
  TRACE("projectfile::ReadHeaderAndRouts");
  // Both outputs are reset first, so a refused text leaves a default header and a count of zero.
  header = ProjectCostHeader();
  count = 0;
  ProjectContents& contents = ProjectReadBuffer();
  if (!ParseProjectText(View(text), contents, false)) return false;
  const ProjectHeader& h = contents.header;
  header.materialkind = h.materialkind;
  header.thickness = h.materialthickness;
  header.colour = h.materialcolour;
  header.workwidth = h.workwidthcm;
  header.workheight = h.workheightcm;
  header.smoothedges = h.smoothedges == 1;
  // Extra records are dropped without failing: with a capacity of 100 and 250 routs, the first 100
  // are copied and count is 100.
  const int32_t n = std::min<int32_t>(capacity, static_cast<int32_t>(contents.routs.size()));
  std::copy(contents.routs.begin(), contents.routs.begin() + n, records);
  count = n;
  return true;
}

}  // namespace projectfile
