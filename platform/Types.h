// Basic types of the window layer: texts, colours, points, rectangles, shift states,
// mouse buttons and the exception classes that event handlers may raise.
#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

using String = QString;
using TColor = int32_t;  // 0x00BBGGRR, or a system colour (high byte 0xFF)
using Word = uint16_t;
using Byte = uint8_t;

// Base of every object of the window layer. Objects are not copied: a control deletes
// the widgets and controls it owns, and a copy would delete them a second time.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
  QString Name;
  int Tag = 0;
};

struct TPoint {
  int x = 0;
  int y = 0;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

inline TRect Rect(int l, int t, int r, int b) { return TRect{l, t, r, b}; }

// Shift state of a mouse or key event.
struct TShiftState {
  bool Shift = false;
  bool Alt = false;
  bool Ctrl = false;
  bool Left = false;
  bool Right = false;
  bool Middle = false;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Base of every exception the program raises on purpose; the event entry points
// show its Message the way the application's exception handler does.
class Exception : public std::exception {
 public:
  explicit Exception(const String& msg) : Message(msg), utf8_(msg.toStdString()) {}
  const char* what() const noexcept override { return utf8_.c_str(); }
  String Message;

 private:
  std::string utf8_;
};

// Raised by text-to-number conversions of typed values.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Raised when a file that must exist cannot be opened (pictures, icons).
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// Raised by the picture loader for a file it cannot decode.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
