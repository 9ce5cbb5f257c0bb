/*
 * Answers message boxes and file dialogs at once and plays a scripted byte list as a TCP peer, so
 * that code can run without a user or a network. ServiceGuard swaps these fakes into the global
 * services and later puts the saved set back. The client owns the event bytes and the log while
 * its connections only refer to them, so it must outlive every connection it makes.
 */
#include "fuzz/entries/FuzzServices.h"

#include "platform/Trace.h"

namespace fuzzentry {

int FuzzMessages::MessageBox(const String& text, const String& caption, int flags) {
  TRACE("FuzzMessages::MessageBox");
  ++boxes;
  // The low four bits hold the button set. With anything but a lone OK button the text decides, so
  // a question that also offers Cancel still gets Yes or No.
  if ((flags & 0x0F) == MB_OK) return IDOK;
  return yesfor.contains(text) ? IDYES : IDNO;
}

void FuzzMessages::ShowMessage(const String& text) {
  TRACE("FuzzMessages::ShowMessage");
  ++boxes;
}

bool FuzzFileDialogs::Execute(const FileDialogRequest& req, String& chosen) {
  TRACE("FuzzFileDialogs::Execute");
  const String& answer = req.save ? savepath : path;
  if (answer.isEmpty()) return false;
  if (req.onSelectionChange) req.onSelectionChange(answer);
  chosen = answer;
  return true;
}

namespace {

enum : uint8_t { PeerCloses = 0xF0, TimesOut = 0xF1, Resets = 0xF2, Refuses = 0xF3 };

// Plays the client's events: replies, closes, time-outs and errors, in order.
class FuzzConnection : public TcpConnection {
 public:
  FuzzConnection(const std::vector<uint8_t>& events, FuzzConnectionLog& log) : events_(events), log_(log) {}

  TcpStatus Connect(const String&, int, int) override {
    TRACE("FuzzConnection::Connect");
    // A refusal counts here only as the first event; met later, in Receive, the same byte acts as
    // a reset.
    if (!events_.empty() && events_[0] == Refuses) {
      pos_ = 1;
      error_ = TcpErrorRefused;
      return TcpStatus::Failed;
    }
    log_.connected = true;
    return TcpStatus::Ok;
  }
  TcpStatus Send(const QByteArray&, int) override {
    TRACE("FuzzConnection::Send");
    if (log_.closed) log_.sentafterclose = true;
    ++log_.sends;
    return TcpStatus::Ok;
  }
  // Reads events until one yields a result. With the events 05 41 42 the length 5 exceeds the two
  // bytes left, so a call with room for them delivers 41 42 and the next one reports Closed.
  TcpStatus Receive(QByteArray& out, int maxbytes, int) override {
    TRACE("FuzzConnection::Receive");
    if (log_.closed) return TcpStatus::Closed;
    for (;;) {
      if (pending_ > 0) {
        const std::size_t n = std::min<std::size_t>({pending_, std::size_t(std::max(maxbytes, 0)), events_.size() - pos_});
        // Nothing can be delivered, as at the end of the input; without dropping the count the
        // loop would never end.
        if (n == 0) {
          pending_ = 0;
          continue;
        }
        out.append(reinterpret_cast<const char*>(events_.data() + pos_), qsizetype(n));
        pos_ += n;
        pending_ -= n;
        return TcpStatus::Ok;
      }
      if (pos_ >= events_.size()) return TcpStatus::Closed;
      const uint8_t e = events_[pos_++];
      if (e < PeerCloses) {
        pending_ = e;
        continue;
      }
      if (e == PeerCloses) return TcpStatus::Closed;
      if (e == TimesOut) return TcpStatus::TimedOut;
      if (e == Resets || e == Refuses) {
        error_ = TcpErrorReset;
        return TcpStatus::Failed;
      }
    }
  }
  void Close() override { log_.closed = true; }
  int ErrorCode() const override { return error_; }
  String ErrorText() const override { return error_ ? QString("socket error %1").arg(error_) : String(); }

 private:
  const std::vector<uint8_t>& events_;
  FuzzConnectionLog& log_;
  std::size_t pos_ = 0;
  std::size_t pending_ = 0;
  int error_ = 0;
};

}  // namespace

std::unique_ptr<TcpConnection> FuzzTcpClient::NewConnection() {
  TRACE("FuzzTcpClient::NewConnection");
  return std::make_unique<FuzzConnection>(events, log);
}

void ServiceGuard::Install() {
  TRACE("fuzzentry::ServiceGuard::Install");
  // A second Install would save the fakes as the earlier services, and Restore could not bring the
  // real ones back.
  if (installed_) return;
  saved_ = services();
  services().messages = fakes.messages;
  services().fileDialogs = fakes.dialogs;
  services().tcp = fakes.tcp;
  installed_ = true;
}

void ServiceGuard::Restore() {
  TRACE("fuzzentry::ServiceGuard::Restore");
  if (!installed_) return;
  services() = saved_;
  installed_ = false;
}

}  // namespace fuzzentry
