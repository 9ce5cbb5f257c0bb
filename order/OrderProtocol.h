// The order exchange with the order server over one TCP connection, in lock-step:
// after the server's "Start" the client sends the 21 header texts, the list of file
// names and the pieces of every project file, each file followed by "EOF"; the server
// acknowledges every piece with "Done" and ends with the order identifier or "Error".
#pragma once

#include <QByteArray>
#include <QList>

#include "order/Transmission.h"
#include "platform/TcpClient.h"

struct OrderOutcome {
  bool accepted = false;
  QByteArray orderid;
  // The socket error code of a failure (0 when the failure was not a socket error).
  int errorcode = 0;
  // Why the order failed, for the customer.
  String cause;
  // The server acknowledged the last "EOF": the order may have arrived even though the
  // exchange failed afterwards.
  bool filesacknowledged = false;
  // Pieces sent, header and names included.
  int piecessent = 0;
};

// The pieces of one project file's text as they are sent: at most 254 bytes each,
// ending after a line feed or at the end, up to and including the piece after the
// first piece whose leading integer is 9999999 (the checksum line).
QList<QByteArray> ProjectPieces(const QByteArray& text);

// The bare names, each followed by CR LF.
QByteArray NameList(const QStringList& names);

// Runs the whole exchange on an unconnected connection. Any failure closes the
// connection at once and sends nothing more.
OrderOutcome TransmitOrder(TcpConnection& connection, const OrderSettings& settings, const QByteArray* header,
                           const QByteArray& names, const QList<QByteArray>& files);
