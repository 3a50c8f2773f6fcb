// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog-template layer: every dialog of the program is a QDialog built
// from template data in res/dialogs.json.
//
// A template gives the caption, the dialog font, the client size and the
// controls in tab order, each with its id, kind, rectangle and text.
// Rectangles are in dialog units: one horizontal unit is a quarter of the
// dialog font's average character width (baseX), one vertical unit an eighth
// of its height (baseY), so a dialog keeps its proportions under any font
// size. Each control's id is kept as its object name; the dialog's
// procedure addresses controls by id.
//
// Keyboard rules: the initial focus is the first control that is a tab stop;
// Enter presses the focused push button, else the default one (also in a
// multi-line edit, where Ctrl+Enter starts a new line); Escape gives
// the template's escape command (or nothing when it is 0). Dialogs without a
// system menu have no close box, and a close request from the window
// manager is ignored: such a dialog ends only through its own commands.
#pragma once
#include <QDialog>
#include <QFont>
#include <QString>
#include <functional>

// Builds a QFont of the given face whose cell height (ascent + descent) is
// cellHeight pixels, with a weight on the 0..1000 scale (400 normal, 700
// bold). Cell height is how the program specifies every font size.
QFont cellHeightFont(const QString& family, int cellHeight, int weight);

// The program icon (resource 500) or the second icon (502).
QIcon programIcon(int resource = 500);

class QLineEdit;
class QToolButton;

// An up-down control paired with the edit before it (its buddy): the arrows,
// and the Up and Down keys in the buddy, step the buddy's integer text by
// one within the control's range, written without thousands separators. A
// buddy text that is not a number steps from the control's last position.
// It sits at the buddy's right edge; the buddy narrows to make room.
class UpDownControl : public QWidget {
  Q_OBJECT
 public:
  UpDownControl(QLineEdit* buddy, QWidget* parent);
  void setRange(int lower, int upper);
  // +1 for the up arrow, -1 for the down arrow.
  void step(int delta);
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* buddy_;
  QToolButton* up_;
  QToolButton* down_;
  int lower_ = 0;
  int upper_ = 100;
  int position_ = 0;
};

class TemplateDialog : public QDialog {
  Q_OBJECT
 public:
  // Builds the dialog of template `templateId`. owner may be null (a dialog
  // that stands alone). An unknown template gives an empty dialog.
  TemplateDialog(int templateId, QWidget* owner);

  // The control with this id (the first, for the static ids -1), or null.
  QWidget* control(int id) const;
  template <typename T>
  T* control(int id) const {
    return qobject_cast<T*>(control(id));
  }

  // Adds a tooltip to a control.
  void addTooltip(int id, const QString& text);

  // Sets the control's text, whatever its kind.
  void setControlText(int id, const QString& text);

  // The dialog's procedure for commands: push buttons and the escape key
  // arrive here with their control id.
  std::function<void(int id)> onCommand;

  // Pixel rectangle of a rectangle in dialog units.
  QRect mapDialogRect(int x, int y, int width, int height) const;
  int baseX() const { return baseX_; }
  int baseY() const { return baseY_; }

  // Centres the dialog on the owner's screen (the primary screen when none).
  void centre();

  // Runs the dialog modally: modal to its owner, or to the whole program
  // when it has none. Returns when the dialog has ended.
  void runModal();

  // Widens a push button, check box or drop-down list just enough where its
  // caption or widest item would be cut at the dialog's font (the template
  // rectangles were made for a narrower face), never past the dialog's
  // right edge. Runs whenever the dialog shows, after its procedure has
  // filled the controls.
  void fitCaptions();

 protected:
  void reject() override;                 // Escape
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Enter in a multi-line edit presses the default button, as in any other
  // control that isn't a push button; Ctrl+Enter breaks the line.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int baseX_ = 6;
  int baseY_ = 13;
  int escapeCommand_ = 0;
  bool closeBox_ = true;
};
