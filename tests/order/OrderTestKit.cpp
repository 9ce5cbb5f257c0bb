/*
 * Builds project files for the order tests and plays the server side of an order exchange. The
 * server greets a connection with "Start", records what each read delivers and answers according
 * to its mode; when the expected number of "EOF" pieces is reached, the closing word follows. It
 * has no thread of its own, so it answers only while the test's event loop runs. Its port must be
 * written to the settings before an order is sent.
 */
#include "OrderTestKit.h"

#include <sys/socket.h>

#include <QFile>
#include <QTimer>

#include "order/ProjectFileCost.h"
#include "order/Transmission.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

namespace {
QByteArray RecordLine(const ObjectRecord& e) {
  switch (e.type) {
    case otPoint: return QByteArray::fromStdString(CFormat("6 %d %d %f %f %d\r\n", e.x1, e.y1, e.tooldiameter, e.depth, e.tap));
    case otLine:
      return QByteArray::fromStdString(
          CFormat("3 %d %d %d %d %f %f %d\r\n", e.x1, e.y1, e.x2, e.y2, e.tooldiameter, e.depth, e.tap));
    // Every type other than point and line is written in the arc form, which has no tap field.
    default:
      return QByteArray::fromStdString(CFormat("4 %d %d %d %d %d %d %d %d %d %f %f\r\n", e.xc, e.yc, e.x1, e.y1,
                                               e.x2, e.y2, e.r, e.ti, e.tf, e.tooldiameter, e.depth));
  }
}
}  // namespace

QByteArray ProjectText(int kind, double thickness, int colour, double width, double height, bool smooth,
                       const std::vector<ObjectRecord>& routs) {
  QByteArray t = QByteArray::fromStdString(
      CFormat("%d %f %d %f %f %d %d %d\r\n", kind, thickness, colour, width, height, smooth ? 1 : 0, 11746, -1));
  t += "1111111 \r\n";
  for (const ObjectRecord& e : routs) t += RecordLine(e);
  t += "7777777 \r\n";
  for (const ObjectRecord& e : routs) t += RecordLine(e);
  t += "8888888 \r\n";
  for (size_t i = 0; i < routs.size(); ++i) t += QByteArray::number(static_cast<int>(i)) + " \r\n";
  t += "9999999 \r\n";
  // The checksum is taken over a copy with bare LF ends, while the file itself keeps CR LF.
  QByteArray lf = t;
  lf.replace("\r\n", "\n");
  return t + QByteArray::number(projectfile::CheckSum(lf));
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

OrderServer::OrderServer(ServerMode mode, int files) : mode_(mode), files_(files) {
  // Port 0 lets the system pick a free port, which Port() then reports.
  server_.listen(QHostAddress(QHostAddress::LocalHost), 0);
  connect(&server_, &QTcpServer::newConnection, this, [this] { Accept(); });
}

void OrderServer::Accept() {
  peer_ = server_.nextPendingConnection();
  ++connections;
  peer_->setParent(this);
  connect(peer_, &QTcpSocket::readyRead, this, [this] { Read(); });
  peer_->write("Start");
  peer_->flush();
  if (mode_ == ServerMode::CloseAfterStart) peer_->disconnectFromHost();
}

void OrderServer::Reply(const QByteArray& word) {
  if (mode_ == ServerMode::SplitDone && word == "Done") {
    peer_->write("Do");
    peer_->flush();
    QTcpSocket* p = peer_;
    // The pause keeps the two halves from arriving together. With p as the context, the timer is
    // dropped if the socket is destroyed first.
    QTimer::singleShot(30, p, [p] {
      p->write("ne");
      p->flush();
    });
    return;
  }
  peer_->write(mode_ == ServerMode::DoneWithLineEnd && word == "Done" ? QByteArray("Done\r\n") : word);
  peer_->flush();
}

void OrderServer::Read() {
  QByteArray b = peer_->readAll();
  pieces.push_back(b);
  switch (mode_) {
    case ServerMode::Silent: return;
    case ServerMode::Garbage: peer_->write("D0ne"); peer_->flush(); return;
    case ServerMode::ResetAfterStart: {
      // Linger switched on with a time of zero makes the close send a reset instead of an orderly
      // end.
      linger l{1, 0};
      ::setsockopt(static_cast<int>(peer_->socketDescriptor()), SOL_SOCKET, SO_LINGER, &l, sizeof l);
      peer_->abort();
      return;
    }
    default: break;
  }
  Reply("Done");
  // An empty memo arrives as no bytes at all: the server acknowledges it when nothing
  // comes within a moment after the cost.
  if (pieces.size() == 19) {
    QTimer::singleShot(150, this, [this] {
      // A twentieth piece within the 150 ms means that the memo had text and was answered on
      // arrival.
      if (pieces.size() != 19) return;
      pieces.push_back(QByteArray());
      Reply("Done");
    });
  }
  // The count rises only for a piece that is exactly "EOF". The closing word waits 100 ms so that
  // it does not run into the last "Done".
  if (b == "EOF" && ++eofs_ == files_) {
    QTcpSocket* p = peer_;
    QByteArray last = mode_ == ServerMode::FinalError ? QByteArray("Error") : orderid;
    QTimer::singleShot(100, p, [p, last] {
      p->write(last);
      p->flush();
      p->disconnectFromHost();
    });
  }
}

void SetOrderSettings(int port, int timeoutms, const QByteArray& key) {
  SettingsStoreService* s = services().settings.get();
  s->CreateKey(OrderSettingsKey());
  s->WriteString(OrderSettingsKey(), "Host", "127.0.0.1");
  s->WriteString(OrderSettingsKey(), "Port", QString::number(port));
  s->WriteString(OrderSettingsKey(), "TimeoutMs", QString::number(timeoutms));
  s->WriteString(OrderSettingsKey(), "ScrambleKey", QString::fromLatin1(key));
}

// Replaces Host and Port alone, so that the settings no longer point at a finished server; the
// time limit and the key stay as they were.
void ClearOrderSettings() {
  SettingsStoreService* s = services().settings.get();
  s->WriteString(OrderSettingsKey(), "Host", "192.0.2.8");
  s->WriteString(OrderSettingsKey(), "Port", "8");
}

QByteArray TestKey() { return QByteArray("1234567890").repeated(7).left(64); }
