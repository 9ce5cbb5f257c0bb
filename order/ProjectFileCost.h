// What the order pages read of a saved project file: its checksum test, the stock and
// work size of its header and the records of its rout section. The order pages price
// and send files that another installation may have written, so nothing here trusts
// the file beyond what the checksum shows.
#pragma once

#include <QByteArray>
#include <cstdint>

#include "model/ObjectRecord.h"
#include "platform/Types.h"

// The header fields the estimate uses; sizes in cm.
struct ProjectCostHeader {
  int32_t materialkind = 0;
  double thickness = 0;
  int32_t colour = 0;
  double workwidth = 0;
  double workheight = 0;
  bool smoothedges = false;
};

namespace projectfile {

// The checksum of a project file's text, as the project reader computes it; -1 when
// the text has no end marker or holds something that is not a number before it.
int32_t CheckSum(const QByteArray& text);
// True when the number on the line after the end marker equals the checksum.
bool ChecksumMatches(const QByteArray& text);
// Reads the file and tests it; false when it cannot be read.
bool VerifyCheckSum(const String& path);

// Reads the header and the rout section of a project file's text through the project
// reader, at most capacity records; false for a text the reader refuses as corrupted.
bool ReadHeaderAndRouts(const QByteArray& text, ProjectCostHeader& header, ObjectRecord* records, int32_t capacity,
                        int32_t& count);

// The file's text as a text-mode read gives it: CR LF line ends read as LF.
bool ReadText(const String& path, QByteArray& text);

}  // namespace projectfile
