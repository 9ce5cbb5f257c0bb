// JPEG pictures through libjpeg.
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <vector>
#include <csetjmp>
#include <cstdio>

#include "platform/Graphics.h"

extern "C" {
#include <jpeglib.h>
}

namespace {

struct ErrorManager {
  jpeg_error_mgr pub;
  jmp_buf jump;
};

void OnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr) {}

}  // namespace

QImage DecodeJpegFile(const String& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  const QByteArray data = file.readAll();
  if (data.size() < 4) return QImage();

  jpeg_decompress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = OnError;
  err.pub.output_message = OnMessage;
  // Everything that must survive the long jump back lives outside this frame's locals
  // that change after setjmp.
  QImage* volatile result = new QImage();
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    delete result;
    return QImage();
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
               static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const int w = static_cast<int>(cinfo.output_width);
  const int h = static_cast<int>(cinfo.output_height);
  // The same size limit as the pictures Qt reads: a header can claim a picture of
  // gigabytes in a few hundred bytes, and decoding it would take minutes.
  const qint64 limit = static_cast<qint64>(QImageReader::allocationLimit()) * 1024 * 1024;
  const bool toolarge = limit > 0 && static_cast<qint64>(w) * h * 4 > limit;
  if (w <= 0 || h <= 0 || w > 20000 || h > 20000 || toolarge || cinfo.output_components != 3) {
    jpeg_destroy_decompress(&cinfo);
    delete result;
    return QImage();
  }
  *result = QImage(w, h, QImage::Format_RGB32);
  if (result->isNull()) {  // no memory for a picture this large
    jpeg_destroy_decompress(&cinfo);
    delete result;
    return QImage();
  }
  // The row lives in libjpeg's pool, which jpeg_destroy_decompress frees on every path,
  // the long jump of an error in the middle of the picture included.
  JSAMPARRAY rows = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                               static_cast<JDIMENSION>(w) * 3, 1);
  while (cinfo.output_scanline < cinfo.output_height) {
    unsigned char* rp = rows[0];
    const unsigned char* row = rp;
    int y = static_cast<int>(cinfo.output_scanline);
    jpeg_read_scanlines(&cinfo, &rp, 1);
    QRgb* line = reinterpret_cast<QRgb*>(result->scanLine(y));
    for (int x = 0; x < w; ++x) line[x] = qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  QImage out = *result;
  delete result;
  return out;
}
