// The TCP client service: one outgoing connection at a time, with every wait bounded
// by a time limit. Waits run Qt's event loop, so windows keep painting while a
// connection is opened, written or read. Errors are reported with the socket error
// codes the order server's peers know (10054 connection reset by the peer, 10061
// refused, 10060 timed out, 11001 host not found).
#pragma once

#include <QByteArray>
#include <memory>

#include "platform/Types.h"

enum class TcpStatus {
  Ok,        // done, or bytes arrived
  Closed,    // the peer closed the connection in order
  TimedOut,  // nothing happened within the time limit
  Failed,    // a socket error; see ErrorCode
};

enum : int {
  TcpErrorReset = 10054,
  TcpErrorTimedOut = 10060,
  TcpErrorRefused = 10061,
  TcpErrorHostNotFound = 11001,
  TcpErrorOther = 10050,
};

class TcpConnection {
 public:
  virtual ~TcpConnection() = default;
  virtual TcpStatus Connect(const String& host, int port, int timeoutms) = 0;
  // Sends every byte (zero bytes included) or fails.
  virtual TcpStatus Send(const QByteArray& bytes, int timeoutms) = 0;
  // Waits for bytes and appends what has arrived, at most maxbytes, to out.
  virtual TcpStatus Receive(QByteArray& out, int maxbytes, int timeoutms) = 0;
  virtual void Close() = 0;
  // The code of the last failure (0 when there was none) and its description.
  virtual int ErrorCode() const = 0;
  virtual String ErrorText() const = 0;
};

class TcpClientService {
 public:
  virtual ~TcpClientService() = default;
  virtual std::unique_ptr<TcpConnection> NewConnection() = 0;
};

// The system's TCP client.
std::shared_ptr<TcpClientService> MakeSystemTcpClient();
