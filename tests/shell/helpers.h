// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the shell tests: answering modal dialogs and menus from a timer
// with a deadline, so that a test fails instead of hanging.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <string>

#include "format/text.h"
#include "state/state.h"
#include "store/storage.h"

// Polls every 10 ms for the widget that `find` returns (an active modal
// dialog or popup) and hands it to `answer` once. If none appears within
// the deadline, `onTimeout` runs (default: closes whatever modal widget or
// popup there is) and the test is marked failed.
class Answerer {
 public:
  Answerer(std::function<QWidget*()> find, std::function<void(QWidget*)> answer, int deadlineMs = 10000)
      : find_(std::move(find)), answer_(std::move(answer)), deadline_(deadlineMs) {
    clock_.start();
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
  }
  ~Answerer() { timer_.stop(); }
  bool answered() const { return answered_; }

 private:
  void poll() {
    if (answered_) return;
    if (QWidget* w = find_()) {
      answered_ = true;
      timer_.stop();
      answer_(w);
      return;
    }
    if (clock_.elapsed() > deadline_) {
      timer_.stop();
      ADD_FAILURE() << "no dialog or menu appeared within the deadline";
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->done(0);
    }
  }
  std::function<QWidget*()> find_;
  std::function<void(QWidget*)> answer_;
  int deadline_;
  QElapsedTimer clock_;
  QTimer timer_;
  bool answered_ = false;
};

inline QWidget* activeModal() { return QApplication::activeModalWidget(); }
inline QWidget* activePopup() { return QApplication::activePopupWidget(); }

// Makes `dir` both the program and the data folder and opens fresh stores
// there (the five default users, the default settings). folder receives
// the folder's path, ending with "/". False when that fails.
inline bool openFreshStoresIn(const QTemporaryDir& dir, std::string& folder) {
  if (!dir.isValid()) return false;
  folder = dir.path().toStdString() + "/";
  textCopy(folder.c_str(), state.programFolder);
  textCopy(folder.c_str(), state.dataFolder);
  return loadStorage();
}
