// A draw of many objects shared among threads: the order cut into pieces taken in turn
// from one queue, each thread drawing whole objects on an image of its own, the images
// joined after by the piece that set each pixel.
#include "render/ParallelDraw.h"

#include <QImage>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "render/DrawingOrder.h"
#include "render/FreeProcessors.h"

namespace {

// Below this many objects a draw is not worth the threads (unless threads were asked).
constexpr size_t FewestShared = 1000;

// The most threads a draw takes unless more were asked: each more has an image of the
// layer's size to write and join, which a draw of a window's objects no longer repays.
constexpr int MostThreads = 4;

// The most threads a draw takes even where more are asked, and the most images of their
// own the threads besides the first draw on.
constexpr int MostAsked = 16, MostImages = MostAsked - 1;

// Pieces per thread: enough that a thread held up by other work on its processor delays
// the draw by little, few enough that each is worth taking.
constexpr int PiecesPerThread = 8;

// The inks that mark pieces: an image's pixel set by piece j of a draw takes alpha
// base + j. Alpha 0 marks a pixel not set, 1 what the image held before the objects
// (opaque there); the threads' own images keep the marks of earlier draws, all below the
// current draw's base, until the marks run out and they are cleared.
constexpr int FirstInk = 2, LastInk = 254;
int nextink = FirstInk;

int threadsasked = 0, piecesasked = 0;

// The threads that help the caller: made as they are first needed and kept for every
// later draw; each waits for work and runs it once per round.
class Helpers {
 public:
  ~Helpers() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ending_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  // Runs work on the caller and on helpers more threads at once, and returns once every
  // one of them has finished it (fewer where threads cannot be made, or where the caller
  // finishes before a helper wakes).
  void Run(int helpers, const std::function<void()>& work) {
    while (static_cast<int>(threads_.size()) < helpers) {
      try {
        threads_.emplace_back([this] { Serve(); });
      } catch (const std::system_error&) {
        break;
      }
    }
    helpers = std::min(helpers, static_cast<int>(threads_.size()));
    {
      std::lock_guard<std::mutex> lock(mutex_);
      work_ = &work;
      wanted_ = helpers;
      running_ = helpers;
      ++round_;
    }
    if (helpers > 0) wake_.notify_all();
    work();
    // The caller took what was left: a helper not yet awake has nothing to do.
    std::unique_lock<std::mutex> lock(mutex_);
    running_ -= wanted_;
    wanted_ = 0;
    done_.wait(lock, [this] { return running_ == 0; });
    work_ = nullptr;
  }

 private:
  void Serve() {
    uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return ending_ || (round_ != seen && wanted_ > 0); });
      if (ending_) return;
      seen = round_;
      --wanted_;
      const std::function<void()>* work = work_;
      lock.unlock();
      (*work)();
      lock.lock();
      if (--running_ == 0) done_.notify_one();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void()>* work_ = nullptr;
  uint64_t round_ = 0;
  int wanted_ = 0, running_ = 0;
  bool ending_ = false;
};

Helpers& TheHelpers() {
  static Helpers helpers;
  return helpers;
}

// The images the threads besides the first draw on, each as large as the image drawn:
// kept from draw to draw, they hold only marks below the current draw's inks outside
// what it sets.
std::vector<QImage>& OwnImages() {
  static std::vector<QImage> images;
  return images;
}

// What one thread drew: on which image, and the last object (its place in the order)
// that set the brush or moved the pen, and what it left there. Each on cache lines of its
// own, as its thread writes it at every object.
struct alignas(64) Share {
  // The memory of the image it draws on, and the image over that memory (not a copy),
  // made by the thread that draws: every drawing call writes the image's record, which
  // beside another thread's would pass between the processors' caches at every call.
  uchar* bits = nullptr;
  qsizetype stride = 0;
  QImage image;
  std::unique_ptr<TImageCanvas> canvas;
  DrawingThread state;
  bool drew = false;
  int64_t brushat = -1, penat = -1;
  TColor brush = 0;
  TPoint penpos{};
};

// Pixels [0, n) of a row of the image drawn (to) joined with the same pixels of the
// threads' own images (from): each from the image whose mark, of this draw's (floor and
// above), is the latest, else as the image held it; opaque wherever set. What the image
// held before the objects is opaque, and ranks below every piece.
void JoinRow(QRgb* to, const QRgb* const* from, int images, int n, QRgb floor) {
  for (int x = 0; x < n; ++x) {
    QRgb m = to[x] >= 0xFF000000u ? (to[x] & 0x00FFFFFFu) | 0x01000000u : to[x];
    for (int k = 0; k < images; ++k) m = std::max(m, from[k][x] >= floor ? from[k][x] : 0u);
    to[x] = m ? m | 0xFF000000u : 0u;
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// JoinRow eight pixels at a time, on a processor that takes them so.
__attribute__((target("avx2"))) void JoinRowEight(QRgb* to, const QRgb* const* from, int images, int n,
                                                  QRgb floor) {
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i colour = _mm256_set1_epi32(0x00FFFFFF), below = _mm256_set1_epi32(0x01000000);
  const __m256i lowest = _mm256_set1_epi32(static_cast<int>(floor >> 24) - 1);
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + x));
    const __m256i before = _mm256_cmpeq_epi32(_mm256_and_si256(m, opaque), opaque);
    m = _mm256_blendv_epi8(m, _mm256_or_si256(_mm256_and_si256(m, colour), below), before);
    for (int k = 0; k < images; ++k) {
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from[k] + x));
      const __m256i ours = _mm256_cmpgt_epi32(_mm256_srli_epi32(v, 24), lowest);
      m = _mm256_max_epu32(m, _mm256_and_si256(v, ours));
    }
    const __m256i unset = _mm256_cmpeq_epi32(m, _mm256_setzero_si256());
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x), _mm256_andnot_si256(unset, _mm256_or_si256(m, opaque)));
  }
  _mm256_zeroupper();
  const QRgb* rest[MostImages];
  for (int k = 0; k < images; ++k) rest[k] = from[k] + x;
  JoinRow(to + x, rest, images, n - x, floor);
}
#endif

// Rows [top, bottom] of area on the image at bits (stride bytes a row) joined with the
// threads' own images, as JoinRow joins them; the marks of this draw are from base on.
// The image is given by its memory: the threads join at once, and asking a QImage for its
// rows writes its record.
void Join(uchar* bits, qsizetype stride, const std::vector<const QImage*>& own, const QRect& area, int top, int bottom,
          int base) {
  const QRgb floor = static_cast<QRgb>(base) << 24;
  const QRgb* from[MostImages];
  const int images = static_cast<int>(own.size());
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool eight = __builtin_cpu_supports("avx2");
#endif
  for (int y = top; y <= bottom; ++y) {
    QRgb* to = reinterpret_cast<QRgb*>(bits + stride * y) + area.left();
    for (int k = 0; k < images; ++k) from[k] = reinterpret_cast<const QRgb*>(own[k]->constScanLine(y)) + area.left();
#if defined(__x86_64__) && defined(__GNUC__)
    if (eight) {
      JoinRowEight(to, from, images, area.width(), floor);
      continue;
    }
#endif
    JoinRow(to, from, images, area.width(), floor);
  }
}

}  // namespace

int DrawingThreads(size_t count) {
  if (threadsasked > 0) return std::min(threadsasked, MostAsked);
  if (count < FewestShared) return 1;
  // A thread whose processor another process keeps busy would draw its part after the
  // caller's, not beside it: no more threads than processors left free.
  return std::min(FreeProcessors(), MostThreads);
}

void SetDrawingShares(int threads, int pieces) {
  threadsasked = std::max(threads, 0);
  piecesasked = std::max(pieces, 0);
}

void DrawShared(TCanvas* canvas, const std::vector<int32_t>& order, const QRect& area, QRect* boxes) {
  if (order.empty()) return;
  QImage& target = *canvas->Image();
  const int threads = std::max(1, DrawingThreads(order.size()));
  const int pieces = static_cast<int>(std::min<size_t>(
      {order.size(), static_cast<size_t>(piecesasked > 0 ? piecesasked : threads * PiecesPerThread),
       static_cast<size_t>(LastInk - FirstInk + 1)}));
  // The threads' own images, as large as the image drawn; all cleared when the inks run out.
  std::vector<QImage>& images = OwnImages();
  if (images.size() < static_cast<size_t>(threads - 1)) images.resize(static_cast<size_t>(threads - 1));
  const bool fresh = nextink + pieces - 1 > LastInk;
  if (fresh) nextink = FirstInk;
  for (QImage& img : images) {
    if (img.size() != target.size()) {
      img = QImage(target.size(), QImage::Format_ARGB32);
      img.fill(0);
    } else if (fresh) {
      img.fill(0);
    }
  }
  const int base = nextink;
  nextink += pieces;

  const std::vector<std::array<TColor, 2>> shown = PenColoursAsShown();
  const int firstwidth = canvas->Pen->Width;
  std::vector<Share> shares(static_cast<size_t>(threads));
  for (int t = 0; t < threads; ++t) {
    Share& s = shares[static_cast<size_t>(t)];
    QImage& img = t == 0 ? target : images[static_cast<size_t>(t) - 1];
    s.bits = img.bits();
    s.stride = img.bytesPerLine();
    s.state.lastpenwidth = MainState->lastpenwidth;
    s.state.savedpencolor = MainState->savedpencolor;
    s.state.shown = shown.data();
    s.state.shownsize = static_cast<int>(shown.size());
  }
  const TPen& firstpen = *canvas->Pen;
  const TBrush& firstbrush = *canvas->Brush;

  // Each thread takes a share of its own as it comes, then pieces in turn, so that the
  // pieces each share draws come in the order's order.
  std::atomic<int> nextshare{0}, nextpiece{0};
  const size_t count = order.size();
  const std::function<void()> draw = [&] {
    const int t = nextshare.fetch_add(1);
    if (t >= threads) return;
    Share& s = shares[static_cast<size_t>(t)];
    // The image and the canvas made by the thread that draws on them, so that their
    // records and pens, which it writes at every object, lie in that thread's memory and
    // not beside another thread's.
    s.image = QImage(s.bits, target.width(), target.height(), s.stride, QImage::Format_ARGB32);
    s.canvas = std::make_unique<TImageCanvas>(&s.image);
    TCanvas* c = s.canvas.get();
    *c->Pen = firstpen;
    *c->Brush = firstbrush;
    // An area holding the whole image limits nothing: no clip, as drawing one by one has.
    c->SetClipRect(area.contains(target.rect()) ? QRect() : area);
    s.state.canvas = c;
    drawingthread = &s.state;
    // Values no figure leaves, to tell whether one set the brush or moved the pen.
    constexpr TColor unset = static_cast<TColor>(0x7F000000);
    constexpr TPoint nowhere{INT_MIN, INT_MIN};
    for (int p; (p = nextpiece.fetch_add(1)) < pieces;) {
      s.drew = true;
      c->SetInkAlpha(static_cast<uint8_t>(base + p));
      const size_t first = count * static_cast<size_t>(p) / static_cast<size_t>(pieces);
      const size_t last = count * static_cast<size_t>(p + 1) / static_cast<size_t>(pieces);
      for (size_t n = first; n < last; ++n) {
        // Each starts with the pens as drawing one by one gives them: the width the
        // caller leaves to the first, the thin width a set-up leaves to every later one;
        // the set-up gives the rest.
        c->Pen->Width = n == 0 ? firstwidth : 1;
        c->Brush->Color = unset;
        c->SetPenPos(nowhere);
        if (boxes) c->RecordBounds(&boxes[order[n]]);
        DrawOneObject(order[n]);
        if (c->Brush->Color != unset) s.brushat = static_cast<int64_t>(n), s.brush = c->Brush->Color;
        if (const TPoint at = c->PenPos(); at.x != nowhere.x || at.y != nowhere.y)
          s.penat = static_cast<int64_t>(n), s.penpos = at;
      }
    }
    c->RecordBounds(nullptr);
    drawingthread = nullptr;
  };
  TheHelpers().Run(threads - 1, draw);

  // The images joined in runs of rows, also taken in turn; an image no piece was drawn
  // on holds no mark of this draw.
  std::vector<const QImage*> own;
  for (size_t t = 1; t < shares.size(); ++t)
    if (shares[t].drew) own.push_back(&shares[t].image);
  constexpr int rows = 32;
  const int runs = (area.height() + rows - 1) / rows;
  std::atomic<int> nextrun{0};
  uchar* const bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  const std::function<void()> join = [&] {
    for (int r; (r = nextrun.fetch_add(1)) < runs;)
      Join(bits, stride, own, area, area.top() + r * rows, std::min(area.bottom(), area.top() + (r + 1) * rows - 1),
           base);
  };
  TheHelpers().Run(std::min(threads, runs) - 1, join);

  int64_t brushat = -1, penat = -1;
  for (const Share& s : shares) {
    if (s.brushat > brushat) brushat = s.brushat, canvas->Brush->Color = s.brush;
    if (s.penat > penat) penat = s.penat, canvas->SetPenPos(s.penpos);
  }
  // The pen and the main state's pen values as the last object's set-up leaves them: it
  // is set up again with nothing drawn.
  canvas->Pen->Width = order.size() > 1 ? 1 : firstwidth;
  const QRect clip = canvas->ClipRect();
  canvas->SetClipRect(QRect(-2, -2, 1, 1));
  DrawOneObject(order.back());
  canvas->SetClipRect(clip);
}
