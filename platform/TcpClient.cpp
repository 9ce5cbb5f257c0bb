/*
 * Opens IPv4 stream sockets in non-blocking mode and turns their "would block" answers into waits
 * in a Qt event loop. Connect, Send and Receive each try the system call first and call WaitReady
 * only when it cannot finish at once. Failures pass through Fail, which records the code and text
 * and closes the descriptor, so Connect must succeed again before more bytes can move.
 */
#include "platform/TcpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>


namespace {

int CodeOfErrno(int e) {
  switch (e) {
    case ECONNRESET: return TcpErrorReset;
    case ECONNREFUSED: return TcpErrorRefused;
    case ETIMEDOUT: return TcpErrorTimedOut;
    case EHOSTUNREACH: return 10065;
    case ENETUNREACH: return 10051;
    case ECONNABORTED: return 10053;
    default: return TcpErrorOther;
  }
}

// Runs the event loop until the descriptor is ready in the given direction or the time
// runs out. Returns false on time-out.
bool WaitReady(int fd, QSocketNotifier::Type type, int timeoutms) {
  QEventLoop loop;
  QSocketNotifier notifier(fd, type);
  QTimer timer;
  timer.setSingleShot(true);
  bool ready = false;
  QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
    ready = true;
    loop.quit();
  });
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  // A limit already used up counts as zero; the loop still runs until the timer or the notifier
  // ends it.
  timer.start(std::max(0, timeoutms));
  notifier.setEnabled(true);
  // Either signal ends the loop, and only the notifier sets ready, which tells readiness from a
  // time-out.
  loop.exec(QEventLoop::AllEvents);
  return ready;
}

class SystemTcpConnection : public TcpConnection {
 public:
  ~SystemTcpConnection() override { Close(); }

  TcpStatus Connect(const String& host, int port, int timeoutms) override {
    Close();
    QHostAddress address;
    if (!address.setAddress(host)) {
      QHostInfo info = QHostInfo::fromName(host);
      for (const QHostAddress& a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol) {
          // The socket below is AF_INET, so IPv6 results are passed over and the first IPv4 one is
          // taken.
          address = a;
          break;
        }
      if (address.isNull()) return Fail(TcpErrorHostNotFound, "host not found: " + host);
    }
    if (address.protocol() != QAbstractSocket::IPv4Protocol) return Fail(TcpErrorHostNotFound, "not an IPv4 host");
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return Fail(CodeOfErrno(errno), std::strerror(errno));
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port));
    sa.sin_addr.s_addr = htonl(address.toIPv4Address());
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
      if (errno != EINPROGRESS) return Fail(CodeOfErrno(errno), std::strerror(errno));
      if (!WaitReady(fd_, QSocketNotifier::Write, timeoutms)) return Fail(TcpErrorTimedOut, "no connection in time");
      // Writable means only that the attempt has ended; SO_ERROR tells whether it succeeded.
      int err = 0;
      socklen_t len = sizeof err;
      ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len);
      if (err != 0) return Fail(CodeOfErrno(err), std::strerror(err));
    }
    int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return TcpStatus::Ok;
  }

  TcpStatus Send(const QByteArray& bytes, int timeoutms) override {
    if (fd_ < 0) return Fail(TcpErrorOther, "not connected");
    QElapsedTimer clock;
    clock.start();
    qsizetype done = 0;
    while (done < bytes.size()) {
      // The system may take only part: if 4096 of 10000 bytes go, the next round offers the
      // remaining 5904. MSG_NOSIGNAL makes a broken connection return EPIPE instead of raising
      // SIGPIPE, which would end the process by default.
      ssize_t n = ::send(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), MSG_NOSIGNAL);
      if (n > 0) {
        done += n;
        continue;
      }
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        return Fail(errno == EPIPE ? TcpErrorOther : CodeOfErrno(errno), std::strerror(errno));
      // One clock covers the whole call: with a limit of 5000 ms and 1200 ms gone, the next wait
      // gets 3800 ms.
      int left = timeoutms - static_cast<int>(clock.elapsed());
      if (left <= 0 || !WaitReady(fd_, QSocketNotifier::Write, left)) return Fail(TcpErrorTimedOut, "send timed out");
    }
    return TcpStatus::Ok;
  }

  TcpStatus Receive(QByteArray& out, int maxbytes, int timeoutms) override {
    if (fd_ < 0) return Fail(TcpErrorOther, "not connected");
    if (maxbytes <= 0) return TcpStatus::Ok;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      char buf[4096];
      size_t want = static_cast<size_t>(std::min(maxbytes, static_cast<int>(sizeof buf)));
      ssize_t n = ::recv(fd_, buf, want, 0);
      if (n > 0) {
        out.append(buf, n);
        return TcpStatus::Ok;
      }
      // want is above zero here, so zero bytes can only mean the peer has ended its sending. The
      // descriptor stays open until Close.
      if (n == 0) return TcpStatus::Closed;
      if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        return Fail(CodeOfErrno(errno), std::strerror(errno));
      int left = timeoutms - static_cast<int>(clock.elapsed());
      // Unlike in Send, a time-out here is no failure: the connection stays open, the error code
      // is unchanged and Receive can be called again.
      if (left <= 0 || !WaitReady(fd_, QSocketNotifier::Read, left)) return TcpStatus::TimedOut;
    }
  }

  void Close() override {
    if (fd_ >= 0) ::close(fd_);
    // Marks the connection closed, so that a second Close cannot close a descriptor number the
    // system has since reused.
    fd_ = -1;
  }

  int ErrorCode() const override { return code_; }
  String ErrorText() const override { return text_; }

 private:
  // Callers pass errno's values as arguments, so they are read before Close can change errno.
  TcpStatus Fail(int code, const String& text) {
    code_ = code;
    text_ = text;
    Close();
    return TcpStatus::Failed;
  }
  int fd_ = -1;
  int code_ = 0;
  String text_;
};

class SystemTcpClient : public TcpClientService {
 public:
  std::unique_ptr<TcpConnection> NewConnection() override { return std::make_unique<SystemTcpConnection>(); }
};

}  // namespace

std::shared_ptr<TcpClientService> MakeSystemTcpClient() { return std::make_shared<SystemTcpClient>(); }
