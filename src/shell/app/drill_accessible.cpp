// SPDX-License-Identifier: GPL-3.0-or-later
// The drill screen's accessibility interface (see drill_accessible.h).
#include "shell/app/drill_accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMenu>
#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <string>

#include "drill/report.h"
#include "format/text.h"
#include "state/state.h"

namespace {

// The order of these values is also the order of the rows in fieldInfo, of the entries readFields
// fills and of the screen interface's children; fieldCount is the number of children, which
// announceDrillChanges checks before it trusts child(i).
enum Field { fieldProblem, fieldAnswer, fieldVerdict, fieldUser, fieldMode, fieldSessionTime, fieldProblemTime,
             fieldSessionScore, fieldLifetimeScore, fieldCount };

// Where each field stands on the screen (client pixels, as painted) and
// what it is called.
struct FieldInfo {
  QRect rect;
  const char* name;
};
// Indexed by Field, so the rows must stay in the enum's order; each rect is relative to the drill
// screen widget and is mapped to global coordinates only in DrillFieldAccessible::rect.
const FieldInfo fieldInfo[fieldCount] = {
    {QRect(5, 5, 595, 195), QT_TRANSLATE_NOOP("DrillScreen", "Problem")},
    {QRect(5, 205, 595, 90), QT_TRANSLATE_NOOP("DrillScreen", "Answer")},
    {QRect(5, 300, 595, 100), QT_TRANSLATE_NOOP("DrillScreen", "Verdict")},
    {QRect(10, 420, 152, 20), QT_TRANSLATE_NOOP("DrillScreen", "User")},
    {QRect(10, 440, 152, 20), QT_TRANSLATE_NOOP("DrillScreen", "Mode")},
    {QRect(165, 420, 205, 20), QT_TRANSLATE_NOOP("DrillScreen", "Session time")},
    {QRect(165, 440, 205, 20), QT_TRANSLATE_NOOP("DrillScreen", "Problem time")},
    {QRect(370, 420, 220, 20), QT_TRANSLATE_NOOP("DrillScreen", "Session score")},
    {QRect(370, 440, 220, 20), QT_TRANSLATE_NOOP("DrillScreen", "Total score")},
};

// Translated on each call rather than once, so the name follows the language that is loaded when a
// screen reader asks.
QString fieldName(int field) {
  return QCoreApplication::translate("DrillScreen", fieldInfo[field].name);
}

// What every field says now, copied under the text lock. The problem is
// given in words.
std::array<QString, fieldCount> readFields() {
  std::array<QString, fieldCount> f;
  {
    std::lock_guard g(state.drillTextLock);
    // A non-empty spoken form of the problem wins over the text as painted; an empty first byte
    // falls back to problemText.
    f[fieldProblem] = QString::fromUtf8(state.spokenProblem[0] != 0 ? state.spokenProblem : state.problemText);
    f[fieldAnswer] = QString::fromUtf8(state.answerText);
    f[fieldVerdict] = QString::fromUtf8(state.feedbackText);
    f[fieldUser] = QString::fromUtf8(state.userName);
    f[fieldMode] = QString::fromUtf8(state.modeCaption);
    f[fieldSessionScore] = QString::fromUtf8(state.sessionScoreText);
    f[fieldLifetimeScore] = QString::fromUtf8(state.lifetimeScoreText);
  }
  // The two times are read outside the text lock, each by one atomic load, into a buffer of 64
  // bytes.
  char time[64];
  formatDuration(state.sessionTime.load(), time, true);
  f[fieldSessionTime] = QString::fromUtf8(time);
  formatDuration(state.problemTime.load(), time, true);
  f[fieldProblemTime] = QString::fromUtf8(time);
  return f;
}

// Each call copies every field under the lock and keeps one, so two calls in a row, such as
// characterCount then text, may see different values if the worker has moved on.
QString readField(int field) { return readFields()[size_t(field)]; }

// One field: read-only text, named by its label, its value the text shown.
class DrillFieldAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
 public:
  // screen_ is the parent interface that creates this one; widget_ becomes null through detach
  // when that parent goes away.
  DrillFieldAccessible(QAccessibleInterface* screen, QWidget* widget, int field)
      : screen_(screen), widget_(widget), field_(field) {}

  // Once detached the field reports itself invalid, so Qt stops asking it for anything more.
  bool isValid() const override { return widget_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return screen_->window(); }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return screen_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  // Only the label and the current value are given; every other text role is empty.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return fieldName(field_);
    if (t == QAccessible::Value) return readField(field_);
    return QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  // The painted rect's top-left is mapped to screen coordinates and its size is kept; a detached
  // field has an empty rect.
  QRect rect() const override {
    if (!widget_) return QRect();
    return QRect(widget_->mapToGlobal(fieldInfo[field_].rect.topLeft()), fieldInfo[field_].rect.size());
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    // A field counts as invisible while the drill screen is hidden or after it has been detached.
    if (!widget_ || !widget_->isVisible()) s.invisible = true;
    return s;
  }
  // The text interface is the only extra interface offered, and it is this same object.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
  }

  // Read-only text: no caret, no selection.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // Character offsets index the value text; for a value of "12", start 0 and end 1 give "1".
  QString text(int start, int end) const override { return readField(field_).mid(start, end - start); }
  int characterCount() const override { return int(readField(field_).size()); }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // The whole value is reported as one run, from 0 to its length, with no attributes.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

  // Called by the owning screen interface before the registered field is deleted.
  void detach() { widget_ = nullptr; }

 private:
  QAccessibleInterface* screen_;
  QWidget* widget_;
  int field_;
};

class DrillScreenAccessible : public QAccessibleWidget {
 public:
  // Each field is registered with QAccessible to get an id; the ids are kept so that the
  // destructor can delete exactly these interfaces.
  explicit DrillScreenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {
    for (int i = 0; i < fieldCount; i++) {
      fields_[size_t(i)] = new DrillFieldAccessible(this, widget, i);
      ids_[size_t(i)] = QAccessible::registerAccessibleInterface(fields_[size_t(i)]);
    }
  }
  // Each field is detached before its interface is deleted through its id.
  ~DrillScreenAccessible() override {
    for (int i = 0; i < fieldCount; i++) {
      fields_[size_t(i)]->detach();
      QAccessible::deleteAccessibleInterface(ids_[size_t(i)]);
    }
  }

  int childCount() const override { return fieldCount; }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < fieldCount ? fields_[size_t(index)] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < fieldCount; i++)
      if (fields_[size_t(i)] == child) return i;
    return -1;
  }
  // The x and y are compared with the fields' global rects; where rects meet, the field that comes
  // first in Field order wins.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < fieldCount; i++)
      if (fields_[size_t(i)]->rect().contains(x, y)) return fields_[size_t(i)];
    return nullptr;
  }
  // Named by the problem in words, so that a screen reader on the focused
  // screen speaks every new problem; described by the verdict once given.
  QString text(QAccessible::Text t) const override {
    // The screen's name is the problem and its description is the verdict, or a typing hint while
    // no verdict is shown.
    if (t == QAccessible::Name) return readField(fieldProblem);
    if (t == QAccessible::Description) {
      const QString verdict = readField(fieldVerdict);
      return verdict.isEmpty() ? QCoreApplication::translate("DrillScreen", "Type the answer. M opens the menu.")
                               : verdict;
    }
    return QAccessibleWidget::text(t);
  }

 private:
  std::array<DrillFieldAccessible*, fieldCount> fields_{};
  std::array<QAccessible::Id, fieldCount> ids_{};
};

// The application as a screen reader walks it: Qt leaves popup windows
// out of the application's children, so the context menu, while it is
// open, is added as the last child.
class ApplicationAccessible : public QAccessibleApplication {
 public:
  // One extra child is counted only while a QMenu is the active popup.
  int childCount() const override { return QAccessibleApplication::childCount() + (openMenu() ? 1 : 0); }
  QAccessibleInterface* child(int index) const override {
    const int windows = QAccessibleApplication::childCount();
    // The menu takes the index just after the windows the base class counts.
    if (index == windows && openMenu()) return openMenu();
    return QAccessibleApplication::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // The reverse of child: the open menu maps back to that same index.
    if (child != nullptr && child == openMenu()) return QAccessibleApplication::childCount();
    return QAccessibleApplication::indexOfChild(child);
  }

 private:
  // Only a QMenu counts; any other popup yields null, so it never appears as the extra child.
  static QAccessibleInterface* openMenu() {
    QWidget* popup = QApplication::activePopupWidget();
    if (qobject_cast<QMenu*>(popup) == nullptr) return nullptr;
    return QAccessible::queryAccessibleInterface(popup);
  }
};

// Objects of class "DrillScreen" that are widgets, and the application instance itself, get these
// interfaces; returning null leaves every other object to Qt's default interfaces.
QAccessibleInterface* drillFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("DrillScreen") && object != nullptr && object->isWidgetType())
    return new DrillScreenAccessible(static_cast<QWidget*>(object));
  if (className == QLatin1String("QApplication") && object == QCoreApplication::instance())
    return new ApplicationAccessible();
  return nullptr;
}

// Gets every announced event after Qt does, and keeps announcements running even while no screen
// reader is active.
DrillAnnouncementListener announcementListener = nullptr;  // GUI thread only

void announce(QAccessibleEvent& event) {
  QAccessible::updateAccessibility(&event);
  if (announcementListener) announcementListener(&event);
}

// The fields as last announced (GUI thread only).
std::array<QString, fieldCount>& announced() {
  // Fields that are skipped keep an empty entry here.
  static std::array<QString, fieldCount> last;
  return last;
}

}  // namespace

void installDrillAccessibility() {
  // installCoreHooks runs once per run, and tests have many runs in one process, so the factory is
  // installed only on the first call.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&drillFactory);
}

// After this, every field that is not empty counts as changed at the next announcement; empty
// fields still match and stay silent.
void forgetDrillAnnouncements() { announced().fill(QString()); }

void setDrillAnnouncementListener(DrillAnnouncementListener listener) { announcementListener = listener; }

void announceDrillChanges(QWidget* drillScreen) {
  // Nothing is read or sent when neither a screen reader nor a listener would receive it.
  if (drillScreen == nullptr || (!QAccessible::isActive() && announcementListener == nullptr)) return;
  QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(drillScreen);
  // A field count other than fieldCount means the interface is not DrillScreenAccessible, so
  // child(i) could not be trusted.
  if (screen == nullptr || screen->childCount() != fieldCount) return;
  const std::array<QString, fieldCount> now = readFields();
  std::array<QString, fieldCount>& last = announced();
  for (int i = 0; i < fieldCount; i++) {
    if (i == fieldSessionTime || i == fieldProblemTime) continue;  // they change on every pass
    if (now[size_t(i)] == last[size_t(i)]) continue;
    QAccessibleInterface* field = screen->child(i);
    // Reports the whole old text as replaced by the new one, from position 0.
    QAccessibleTextUpdateEvent update(field, 0, last[size_t(i)], now[size_t(i)]);
    announce(update);
    QAccessibleValueChangeEvent value(field, now[size_t(i)]);
    announce(value);
    // The screen's name is the problem text, so a new problem also renames the screen.
    if (i == fieldProblem) {
      QAccessibleEvent renamed(screen, QAccessible::NameChanged);
      announce(renamed);
    }
    if (i == fieldVerdict) {
      QAccessibleEvent described(screen, QAccessible::DescriptionChanged);
      announce(described);
      // Only a verdict that has just appeared raises an alert; a verdict that is cleared sends
      // only the update events.
      if (!now[size_t(i)].isEmpty()) {
        QAccessibleEvent alert(field, QAccessible::Alert);
        announce(alert);
      }
    }
    // The new value is stored only after its events have gone out, so it is not announced twice.
    last[size_t(i)] = now[size_t(i)];
  }
}
