// A text output of the exporters: appends formatted text to a buffer that is handed
// to a writer whenever it grows past a block, or kept whole when there is no writer.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <string>

class OutText {
 public:
  // Writes a block of text; returns false when the write failed.
  using Writer = std::function<bool(const char* data, std::size_t size)>;

  OutText() = default;  // keeps everything in text()
  explicit OutText(Writer writer) : writer_(std::move(writer)) {}
  ~OutText() = default;

  void Put(const char* s, std::size_t n) {
    buffer_.append(s, n);
    if (writer_ && buffer_.size() >= kBlock) Flush();
  }
  void Put(const char* s);
  void Put(const std::string& s) { Put(s.data(), s.size()); }
  void Printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

  // Hands what is buffered to the writer; false once any write has failed.
  bool Flush();
  bool Failed() const { return failed_; }
  // Everything written so far, when there is no writer.
  const std::string& text() const { return buffer_; }

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  Writer writer_;
  std::string buffer_;
  bool failed_ = false;
};
