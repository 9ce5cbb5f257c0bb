/*
 * Carries an order over the connection step by step. TransmitOrder sets the sequence, while an
 * Exchange does the sending and waiting and returns false at the first failure, so that each step
 * can simply return. Both write to one OrderOutcome, which collects the cause, the error code and
 * the identifier. The accepted flag is set last, after the final reply has passed its checks.
 */
#include "order/OrderProtocol.h"

#include <QElapsedTimer>
#include <string>

#include "platform/Trace.h"
#include "platform/Numbers.h"

namespace {

constexpr int kFinalReplyLimit = 256;
// The final reply is complete when the server closes or sends nothing more for this long.
constexpr int kQuietMs = 500;

// Holds references only, so the connection, the settings and the outcome must outlive it.
class Exchange {
 public:
  Exchange(TcpConnection& c, const OrderSettings& s, OrderOutcome& o) : c_(c), s_(s), o_(o) {}

  bool Send(const QByteArray& bytes) {
    TRACE("Exchange::Send");
    if (c_.Send(bytes, s_.timeoutms) != TcpStatus::Ok) return Fail("the connection failed while sending");
    // Counts a piece once it is sent, before the server has acknowledged it.
    ++o_.piecessent;
    return true;
  }

  // Gathers the replies until they make the word; bytes that cannot become it are a
  // bad reply.
  bool WaitFor(const QByteArray& word) {
    TRACE("Exchange::WaitFor");
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      // One clock covers the whole word. With a limit of 5000 ms and 3000 gone, the next receive
      // may take 2000, so a reply that trickles in can't stretch the wait.
      int left = s_.timeoutms - static_cast<int>(clock.elapsed());
      TcpStatus st = left > 0 ? c_.Receive(got, kFinalReplyLimit, left) : TcpStatus::TimedOut;
      if (st == TcpStatus::Ok) {
        if (got == word) return true;
        // TCP may split a reply: "Do" is a beginning of "Done", so the loop goes on until "ne"
        // follows. "Dx" fails at once, and so does "Done" with extra bytes behind it.
        if (!word.startsWith(got)) return Fail("the server gave an unexpected reply instead of \"" + word + "\"");
        continue;
      }
      return Lost(st, word);
    }
  }

  // The identifier has no known text or length, so its end is judged by a close, a pause or the
  // size limit. The first bytes get the full timeout, later ones only the short pause.
  bool FinalReply() {
    TRACE("Exchange::FinalReply");
    QByteArray reply;
    TcpStatus st = c_.Receive(reply, kFinalReplyLimit, s_.timeoutms);
    if (st != TcpStatus::Ok) return Lost(st, "the order identifier");
    while (reply.size() < kFinalReplyLimit) {
      st = c_.Receive(reply, kFinalReplyLimit - static_cast<int>(reply.size()), std::min(kQuietMs, s_.timeoutms));
      // Unlike a close or a pause, a broken connection may have cut the identifier short, so what
      // has arrived isn't used.
      if (st == TcpStatus::Failed) return Lost(st, "the order identifier");
      if (st != TcpStatus::Ok) break;  // closed or quiet: the reply is complete
    }
    if (reply == "Error") return Fail("the order server refused the order");
    for (char ch : reply) {
      unsigned char u = static_cast<unsigned char>(ch);
      // Only the ASCII characters from blank to tilde pass; a line break at the end also makes the
      // reply fail.
      if (u < 0x20 || u > 0x7E) return Fail("the server's order identifier is not readable");
    }
    o_.orderid = reply;
    return true;
  }

  bool Fail(const String& cause) {
    TRACE("Exchange::Fail");
    // The first cause is kept. The result is false in every case, so callers can return the call
    // itself.
    if (o_.cause.isEmpty()) o_.cause = cause;
    c_.Close();
    return false;
  }

 private:
  bool Lost(TcpStatus st, const QByteArray& waitingfor) {
    TRACE("Exchange::Lost");
    switch (st) {
      case TcpStatus::Closed: return Fail("the server closed the connection");
      case TcpStatus::TimedOut:
        return Fail(QString("no reply from the server within %1 s while waiting for %2")
                        .arg(s_.timeoutms / 1000.0)
                        .arg(QString::fromLatin1(waitingfor)));
      default:
        // Only a socket error sets the code; a close or a timeout leaves it at 0.
        o_.errorcode = c_.ErrorCode();
        return Fail("connection error: " + c_.ErrorText());
    }
  }

  TcpConnection& c_;
  const OrderSettings& s_;
  OrderOutcome& o_;
};

}  // namespace

QList<QByteArray> ProjectPieces(const QByteArray& text) {
  TRACE("ProjectPieces");
  QList<QByteArray> pieces;
  qsizetype pos = 0;
  bool lastone = false;
  while (pos < text.size()) {
    qsizetype nl = text.indexOf('\n', pos);
    qsizetype end = (nl < 0) ? text.size() : nl + 1;
    // A line of 600 bytes leaves as pieces of 254, 254 and 92.
    if (end - pos > 254) end = pos + 254;
    QByteArray piece = text.mid(pos, end - pos);
    pieces.push_back(piece);
    pos = end;
    // Tested before the marker check below, so exactly one piece after the marker is still taken,
    // if the text has one.
    if (lastone) break;
    if (CAtol(piece.toStdString().c_str()) == 9999999) lastone = true;
  }
  return pieces;
}

QByteArray NameList(const QStringList& names) {
  TRACE("NameList");
  QByteArray list;
  for (const QString& n : names) list += OrderBytes(n) + "\r\n";
  return list;
}

OrderOutcome TransmitOrder(TcpConnection& connection, const OrderSettings& settings, const QByteArray* header,
                           const QByteArray& names, const QList<QByteArray>& files) {
  TRACE("TransmitOrder");
  OrderOutcome o;
  Exchange x(connection, settings, o);
  if (connection.Connect(settings.host, settings.port, settings.timeoutms) != TcpStatus::Ok) {
    o.errorcode = connection.ErrorCode();
    x.Fail("no connection to the order server (" + connection.ErrorText() + ")");
    return o;
  }
  // The server speaks first; nothing is sent before its greeting.
  if (!x.WaitFor("Start")) return o;
  for (int i = 0; i < HeaderEntries; ++i)
    if (!x.Send(header[i]) || !x.WaitFor("Done")) return o;
  if (!x.Send(names) || !x.WaitFor("Done")) return o;
  for (const QByteArray& text : files) {
    for (const QByteArray& piece : ProjectPieces(text))
      if (!x.Send(piece) || !x.WaitFor("Done")) return o;
    if (!x.Send("EOF") || !x.WaitFor("Done")) return o;
  }
  // Must precede the final reply: if that fails, the customer is warned that the order may have
  // arrived.
  o.filesacknowledged = true;
  if (!x.FinalReply()) return o;
  connection.Close();
  o.accepted = true;
  return o;
}
