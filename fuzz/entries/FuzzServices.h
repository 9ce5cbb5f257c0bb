// The services an input runs with while it is fuzzed or replayed: every box answers
// itself, the file dialogs choose the input, the TCP connection replays the input's
// events. They stand in for the test fakes, which would fail on any unscripted box.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/Services.h"

namespace fuzzentry {

// OK boxes are taken; yes/no questions answer Yes when their text is listed, else No
// (so the save prompt never saves).
class FuzzMessages : public MessageService {
 public:
  int MessageBox(const String& text, const String& caption, int flags) override;
  void ShowMessage(const String& text) override;
  void Beep() override {}
  QStringList yesfor;
  int boxes = 0;
};

// Open dialogs choose path (telling the preview first); save dialogs choose savepath,
// or are cancelled when it is empty.
class FuzzFileDialogs : public FileDialogService {
 public:
  bool Execute(const FileDialogRequest& req, String& chosen) override;
  String path;
  String savepath;
};

struct FuzzConnectionLog {
  bool connected = false;
  bool closed = false;
  bool sentafterclose = false;
  int sends = 0;
};

class FuzzTcpClient : public TcpClientService {
 public:
  std::unique_ptr<TcpConnection> NewConnection() override;
  void Script(const uint8_t* data, std::size_t size) { events.assign(data, data + size); }
  std::vector<uint8_t> events;
  FuzzConnectionLog log;
};

struct FuzzServices {
  std::shared_ptr<FuzzMessages> messages = std::make_shared<FuzzMessages>();
  std::shared_ptr<FuzzFileDialogs> dialogs = std::make_shared<FuzzFileDialogs>();
  std::shared_ptr<FuzzTcpClient> tcp = std::make_shared<FuzzTcpClient>();
};

// Puts the fuzzing services in force and the earlier ones back.
class ServiceGuard {
 public:
  void Install();
  void Restore();
  ~ServiceGuard() { Restore(); }
  FuzzServices fakes;

 private:
  bool installed_ = false;
  Services saved_;
};

}  // namespace fuzzentry
