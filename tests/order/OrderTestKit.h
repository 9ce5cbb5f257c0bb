// Shared pieces of the order page tests: project files written to a temporary folder,
// a scripted order server on 127.0.0.1 and the order section of the test settings.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <vector>

#include "model/ObjectRecord.h"

// The text of a project file with the given header fields and rout records (each also
// an object), CR LF line ends and the checksum appended.
QByteArray ProjectText(int kind, double thickness, int colour, double width, double height, bool smooth,
                       const std::vector<ObjectRecord>& routs);

// Writes the text to path; false when it cannot.
bool WriteBytes(const QString& path, const QByteArray& bytes);

// What the server does.
enum class ServerMode {
  Normal,           // "Start", "Done" for every piece, then the identifier
  CloseAfterStart,  // closes right after "Start"
  Garbage,          // answers the first piece with bytes that are not "Done"
  Silent,           // never answers a piece
  FinalError,       // "Error" as the final reply
  SplitDone,        // every "Done" in two packets
  ResetAfterStart,  // resets the connection at the first piece
  DoneWithLineEnd,  // "Done\r\n"
};

class OrderServer : public QObject {
 public:
  OrderServer(ServerMode mode, int files);
  int Port() const { return server_.serverPort(); }
  QList<QByteArray> pieces;  // everything received, one entry per piece
  int connections = 0;
  QByteArray orderid = "A1234";

 private:
  void Accept();
  void Read();
  void Reply(const QByteArray& word);
  ServerMode mode_;
  int files_;
  int eofs_ = 0;
  QTcpServer server_;
  QTcpSocket* peer_ = nullptr;
};

// The order section of the test settings: host, port, key and time limit.
void SetOrderSettings(int port, int timeoutms, const QByteArray& key);
void ClearOrderSettings();

// The key "1234567890" repeated to 64 digits.
QByteArray TestKey();
