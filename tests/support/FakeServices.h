// Fakes of the services that leave the process: scripted answers, recorded calls.
#pragma once

#include <deque>
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"

struct RecordedBox {
  String text;
  String caption;
  int flags = 0;
  bool plain = false;  // shown with ShowMessage
};

// Message boxes answer from a script, in order; a box with no scripted answer fails the
// running test with its text. Beeps are counted.
class FakeMessages : public MessageService {
 public:
  int MessageBox(const String& text, const String& caption, int flags) override;
  void ShowMessage(const String& text) override;
  void Beep() override { ++beeps; }

  void Script(int answer) { answers.push_back(answer); }
  // Plain messages and OK boxes need no script when this is set.
  bool okBoxesAnswerThemselves = false;
  // Runs while each box is open (after it is recorded, before it answers): timer ticks,
  // repaints and whatever else the event loop may deliver behind a box. A box opened by
  // the callback itself does not run it again.
  std::function<void()> whileOpen;
  void Clear();

  std::deque<int> answers;
  std::vector<RecordedBox> boxes;
  int beeps = 0;

 private:
  void RunWhileOpen();
};

// File dialogs answer from a script: a path, or cancel (an empty optional).
class FakeFileDialogs : public FileDialogService {
 public:
  bool Execute(const FileDialogRequest& req, String& chosen) override;
  void ScriptPath(const String& path) { answers.push_back({true, path}); }
  void ScriptCancel() { answers.push_back({false, String()}); }
  struct Answer {
    bool ok;
    String path;
  };
  std::deque<Answer> answers;
  std::vector<FileDialogRequest> requests;
};

class FakePrintDialogs : public PrintDialogService {
 public:
  bool ExecutePrint() override;
  bool ExecutePrinterSetup() override;
  std::deque<bool> answers;
  int printCalls = 0;
  int setupCalls = 0;
};

// The printer: each document is drawn on an image of its page (a printable area of
// 8 x 10.5 inches at 100 pixels per inch unless the test sets another), kept after the
// document ends. The test can make the printer fail to start or to end a document.
class FakePrinter : public PrinterService {
 public:
  FakePrinter();
  ~FakePrinter() override;
  QPainter* BeginDoc(const String& title, String& error) override;
  bool EndDoc(String& error) override;
  void Abort() override;
  void SetPage(int width, int height, int dpi);
  void Clear();

  bool failBegin = false;
  bool failEnd = false;
  QImage page;
  std::vector<String> titles;  // of the documents begun
  int ended = 0;
  int aborted = 0;

 private:
  std::unique_ptr<QPainter> painter_;
};

class FakeShell : public ShellService {
 public:
  bool OpenDocument(const String& path, std::function<void()> unopened) override {
    opened.push_back(path);
    if (noviewer && unopened) unopened();
    return true;
  }
  // The desktop takes every document and then finds no program for it.
  bool noviewer = false;
  bool StartProgram(const String& path) override {
    started.push_back(path);
    return true;
  }
  std::vector<String> opened;
  std::vector<String> started;
};

// The TCP client: a connection fails the running test unless the test allows the
// loopback, where it reaches a real server the test runs on 127.0.0.1.
class FakeTcpClient : public TcpClientService {
 public:
  std::unique_ptr<TcpConnection> NewConnection() override;
  bool loopbackAllowed = false;
  int connections = 0;  // connections attempted
};

struct TestServices {
  std::shared_ptr<FakeMessages> messages;
  std::shared_ptr<FakeFileDialogs> fileDialogs;
  std::shared_ptr<FakePrintDialogs> printDialogs;
  std::shared_ptr<FakePrinter> printer;
  std::shared_ptr<FakeShell> shell;
  std::shared_ptr<FakeTcpClient> tcp;
};

// The fakes in force (installed by the test main before any test runs).
TestServices& Fakes();
// Empties the scripts and records of every fake.
void ResetFakes();
// Makes the fakes and puts them in place of the real services; the settings store is an
// INI file at the given path.
void InstallFakeServices(const String& settingsfile);
