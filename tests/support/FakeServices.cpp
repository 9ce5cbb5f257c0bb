/*
 * Stands in for the services that leave the process, so that tests script what the user, printer
 * or network would answer and then read back what was asked. InstallFakeServices has to run first:
 * it makes the fakes and gives the same objects to services() and Fakes(), so that a script
 * written through one is what the application meets through the other. Requests are recorded
 * before an answer is taken from the front of the queue. ResetFakes empties the same objects
 * between tests instead of replacing them.
 */
#include "support/FakeServices.h"

#include <QPainter>
#include <cmath>

#include <gtest/gtest.h>

namespace {
bool insideWhileOpen = false;
}

void FakeMessages::RunWhileOpen() {
  if (!whileOpen || insideWhileOpen) return;
  insideWhileOpen = true;
  whileOpen();
  insideWhileOpen = false;
}

// The callback runs before the queue is read, so it may still script this box's answer. A box that
// the callback opens takes its own answer from the front first.
int FakeMessages::MessageBox(const String& text, const String& caption, int flags) {
  boxes.push_back({text, caption, flags, false});
  RunWhileOpen();
  if (!answers.empty()) {
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  // The low four bits hold the button set and the icon lies above them: 0x40 gives 0, an OK box,
  // while 0x31 gives 1, OK and Cancel.
  if (okBoxesAnswerThemselves && (flags & 0x0F) == MB_OK) return IDOK;
  // ADD_FAILURE marks the test as failed but does not stop it, so a result must still be returned.
  ADD_FAILURE() << "unscripted message box: \"" << text.toStdString() << "\" (" << caption.toStdString() << ")";
  return (flags & 0x0F) == MB_OK ? IDOK : IDCANCEL;
}

void FakeMessages::ShowMessage(const String& text) {
  boxes.push_back({text, String(), MB_OK, true});
  RunWhileOpen();
  // The value is dropped, but one entry is used up, which keeps a script shared with MessageBox in
  // step.
  if (!answers.empty()) {
    answers.pop_front();
    return;
  }
  if (okBoxesAnswerThemselves) return;
  ADD_FAILURE() << "unscripted message: \"" << text.toStdString() << "\"";
}

void FakeMessages::Clear() {
  answers.clear();
  boxes.clear();
  beeps = 0;
  okBoxesAnswerThemselves = false;
  whileOpen = nullptr;
}

// On cancel, chosen is left as the caller passed it.
bool FakeFileDialogs::Execute(const FileDialogRequest& req, String& chosen) {
  requests.push_back(req);
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted file dialog: \"" << req.title.toStdString() << "\"";
    return false;
  }
  Answer a = answers.front();
  answers.pop_front();
  if (a.ok) {
    if (req.onSelectionChange) req.onSelectionChange(a.path);
    chosen = a.path;
  }
  return a.ok;
}

// An empty script counts as a cancel here and does not fail the test.
bool FakePrintDialogs::ExecutePrint() {
  ++printCalls;
  if (answers.empty()) return false;
  bool a = answers.front();
  answers.pop_front();
  return a;
}

bool FakePrintDialogs::ExecutePrinterSetup() {
  ++setupCalls;
  if (answers.empty()) return false;
  bool a = answers.front();
  answers.pop_front();
  return a;
}

FakePrinter::FakePrinter() { SetPage(800, 1050, 100); }

FakePrinter::~FakePrinter() = default;

void FakePrinter::SetPage(int width, int height, int dpi) {
  page = QImage(width, height, QImage::Format_RGB32);
  // Qt keeps resolution in dots per metre: 100 / 0.0254 rounds to 3937.
  page.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
  page.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
  page.fill(Qt::white);
}

// The title is recorded even when the start fails. The painter stays owned here and is gone after
// EndDoc, Abort or Clear.
QPainter* FakePrinter::BeginDoc(const String& title, String& error) {
  titles.push_back(title);
  if (failBegin) {
    error = "The printer is out of paper.";
    return nullptr;
  }
  page.fill(Qt::white);
  painter_ = std::make_unique<QPainter>(&page);
  return painter_.get();
}

bool FakePrinter::EndDoc(String& error) {
  // Destroying the painter ends the drawing on page, which is then free to be read or replaced.
  painter_.reset();
  ++ended;
  if (failEnd) {
    error = "The printer went offline.";
    return false;
  }
  return true;
}

void FakePrinter::Abort() {
  painter_.reset();
  ++aborted;
}

void FakePrinter::Clear() {
  // The painter must go before SetPage replaces the image it draws on.
  painter_.reset();
  SetPage(800, 1050, 100);
  failBegin = failEnd = false;
  titles.clear();
  ended = aborted = 0;
}

namespace {
class GuardedTcpConnection : public TcpConnection {
 public:
  explicit GuardedTcpConnection(const FakeTcpClient& owner) : owner_(owner), real_(MakeSystemTcpClient()->NewConnection()) {}
  TcpStatus Connect(const String& host, int port, int timeoutms) override {
    if (owner_.loopbackAllowed && host == "127.0.0.1") return real_->Connect(host, port, timeoutms);
    ADD_FAILURE() << "unexpected connection to " << host.toStdString() << ":" << port;
    refused_ = true;
    return TcpStatus::Failed;
  }
  TcpStatus Send(const QByteArray& bytes, int timeoutms) override { return real_->Send(bytes, timeoutms); }
  TcpStatus Receive(QByteArray& out, int maxbytes, int timeoutms) override {
    return real_->Receive(out, maxbytes, timeoutms);
  }
  void Close() override { real_->Close(); }
  int ErrorCode() const override { return refused_ ? TcpErrorRefused : real_->ErrorCode(); }
  String ErrorText() const override { return refused_ ? String("refused by the test") : real_->ErrorText(); }

 private:
  const FakeTcpClient& owner_;
  std::unique_ptr<TcpConnection> real_;
  bool refused_ = false;
};
}  // namespace

std::unique_ptr<TcpConnection> FakeTcpClient::NewConnection() {
  // Counted on creation, before any Connect.
  ++connections;
  return std::make_unique<GuardedTcpConnection>(*this);
}

TestServices& Fakes() {
  static TestServices t;
  return t;
}

void InstallFakeServices(const String& settingsfile) {
  TestServices& t = Fakes();
  t.messages = std::make_shared<FakeMessages>();
  t.fileDialogs = std::make_shared<FakeFileDialogs>();
  t.printDialogs = std::make_shared<FakePrintDialogs>();
  t.printer = std::make_shared<FakePrinter>();
  t.shell = std::make_shared<FakeShell>();
  t.tcp = std::make_shared<FakeTcpClient>();
  Services& s = services();
  s.messages = t.messages;
  s.fileDialogs = t.fileDialogs;
  s.printDialogs = t.printDialogs;
  s.printer = t.printer;
  s.shell = t.shell;
  s.tcp = t.tcp;
  // The settings store has no entry in TestServices, and ResetFakes does not touch it.
  s.settings = MakeIniSettingsStore(settingsfile);
}

void ResetFakes() {
  TestServices& t = Fakes();
  t.messages->Clear();
  t.fileDialogs->answers.clear();
  t.fileDialogs->requests.clear();
  t.printDialogs->answers.clear();
  t.printDialogs->printCalls = t.printDialogs->setupCalls = 0;
  t.printer->Clear();
  t.shell->opened.clear();
  t.shell->noviewer = false;
  t.shell->started.clear();
  t.tcp->loopbackAllowed = false;
  t.tcp->connections = 0;
}
