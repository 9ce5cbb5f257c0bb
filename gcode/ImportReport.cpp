/*
 * Loads a G-code file into one string, cuts it into line spans, and writes the report that puts
 * each line's mark before its original bytes. Reading fills the spans and sets the marks to
 * Nothing; the import then reads each line without its end and stores its mark, which the report
 * needs in place before it runs.
 */
#include "gcode/ImportReport.h"

#include <QFile>

#include "platform/Trace.h"

namespace gcodeimport {

bool LineTable::Read(const String& path) {
  TRACE("gcodeimport::LineTable::Read");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  // readAll cannot signal a failure itself, so a partial read shows only here; the table then
  // keeps its previous contents.
  if (file.error() != QFileDevice::NoError) return false;
  Take(std::string(bytes.constData(), std::size_t(bytes.size())));
  return true;
}

// For "G1\r\n\nX2" the spans (start, length, ending) are {0,2,2}, {4,0,1} and {5,2,0}: blank lines
// count, but a final LF adds no further line.
void LineTable::Take(std::string text) {
  TRACE("gcodeimport::LineTable::Take");
  text_ = std::move(text);
  lines_.clear();
  std::size_t p = 0;
  const std::size_t n = text_.size();
  while (p < n) {
    const std::size_t lf = text_.find('\n', p);
    if (lf == std::string::npos) {
      lines_.push_back({p, n - p, 0});
      break;
    }
    // Without lf > p, an LF as the very first byte would index before the text.
    const bool crlf = lf > p && text_[lf - 1] == '\r';
    const std::size_t length = lf - p - (crlf ? 1 : 0);
    lines_.push_back({p, length, crlf ? 2u : 1u});
    p = lf + 1;
  }
  marks_.assign(lines_.size(), ImportMark::Nothing);
}

// The view points into text_, so the next Take invalidates it; k must be below Count().
std::string_view LineTable::Text(std::size_t k) const {
  const Span& s = lines_[k];
  return std::string_view(text_).substr(s.start, s.length);
}

std::string_view LineTable::Whole(std::size_t k) const {
  const Span& s = lines_[k];
  return std::string_view(text_).substr(s.start, s.length + s.ending);
}

void GcodeImportReport(const String& gcodepath, const LineTable& table, OutText& out) {
  TRACE("gcodeimport::GcodeImportReport");
  out.Put("Zentova \"TM\" CAD-CAM Orvanel Report for Imported G-Code file :\n");
  out.Put(gcodepath.toStdString());
  out.Put("\n\nA marking is placed before each g-code line. The meaning of the marking is as follow:\n\n");
  out.Put("------   =  This g-code block do not translate into a construction element.\n");
  out.Put("LINEAR   =  This linear interpolation g-code block translates into a linear construction element.\n");
  out.Put("ARC CW   =  This clock wise interpolation g-code block translates into an arc construction element.\n");
  out.Put(
      "ARC CCW  =  This counter clock wise interpolation g-code block translates into an arc construction "
      "element.\n");
  out.Put(
      "****LIN  =  This duplicate linear interpolation g-code block do not translate into a construction "
      "element.\n");
  out.Put(
      "****ACW  =  This duplicate clock wise interpolation g-code block do not translate into a construction "
      "element.\n");
  out.Put(
      "***ACCW  =  This duplicate counter clock wise interpolation g-code block do not translate into a "
      "construction element.\n");
  out.Put(
      "ERROR    =  The controller refuses this g-code block (an arc radius too small to reach its end point); it "
      "does not translate into a construction element.\n\n");
  for (std::size_t k = 0; k < table.Count(); ++k) {
    out.Put(ImportMarkPrefix(table.Mark(k)), 8);
    // Whole brings the line's own ending, so no newline is added here.
    const std::string_view line = table.Whole(k);
    out.Put(line.data(), line.size());
  }
}

}  // namespace gcodeimport
