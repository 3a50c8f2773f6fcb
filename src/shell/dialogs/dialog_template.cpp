// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog-template layer (see dialog_template.h): template data is read
// once from the embedded res/dialogs.json and turned into Qt widgets.
#include "shell/dialogs/dialog_template.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

static void initShellResources() { Q_INIT_RESOURCE(tallyfox); }

// The parsed templates, by id. Built on first use (GUI thread only).
static const QJsonObject& templates() {
  static const QJsonObject all = [] {
    initShellResources();
    QFile file(QStringLiteral(":/tallyfox/dialogs.json"));
    if (!file.open(QIODevice::ReadOnly)) return QJsonObject{};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("dialogs")).toObject();
  }();
  return all;
}

QFont cellHeightFont(const QString& family, int cellHeight, int weight) {
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(static_cast<QFont::Weight>(std::clamp((weight + 50) / 100 * 100, 100, 900)));
  // The face's cell is taller than its em square by its line gap; scale the
  // pixel size so that ascent + descent comes out at cellHeight.
  font.setPixelSize(cellHeight);
  QFontMetrics metrics(font);
  int cell = metrics.ascent() + metrics.descent();
  if (cell > 0 && cell != cellHeight)
    font.setPixelSize(std::max(1, (cellHeight * cellHeight + cell / 2) / cell));
  return font;
}

// The images are decoded here, once each, by the PNG reader built into
// QtGui: naming the format spares the search through the image-format
// plugins (and the JPEG and SVG libraries they pull in) that reading a file
// of unknown format would make.
QIcon programIcon(int resource) {
  initShellResources();
  QIcon icon;
  for (int size : {16, 32, 48}) {
    QImageReader reader(QStringLiteral(":/tallyfox/icons/icon%1-%2.png").arg(resource).arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

// A template's text in the user's language (dialog_texts.cpp lists them).
static QString templateText(const QJsonObject& item, const char* key) {
  const QByteArray english = item.value(QLatin1String(key)).toString().toUtf8();
  if (english.isEmpty()) return QString();
  return QCoreApplication::translate("Dialog", english.constData());
}

static bool hasStyle(const QJsonObject& item, const char* flag) {
  return item.value(QStringLiteral("style")).toArray().contains(QString::fromLatin1(flag));
}

// The window's frame: title only, with a close box where the template's
// style says so; topmost where it says so, or above an owner that stays on
// top.
static Qt::WindowFlags templateWindowFlags(const QJsonObject& t, const QWidget* owner) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (hasStyle(t, "sysmenu")) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (hasStyle(t, "topmost") || (owner && owner->window()->windowFlags() & Qt::WindowStaysOnTopHint))
    flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

// "MS Sans Serif" stands for the dialog face; Liberation Sans is the
// metric twin of Arial that every installation of the program carries.
static QFont templateFont(const QJsonObject& t) {
  QString family = t.value(QStringLiteral("font")).toString(QStringLiteral("MS Sans Serif"));
  if (family == QLatin1String("MS Sans Serif")) family = QStringLiteral("Liberation Sans");
  return QFont(family, t.value(QStringLiteral("points")).toInt(8));
}

// The dialog base units of a font (x: horizontal, y: vertical).
static QPoint dialogBaseUnits(const QFont& font) {
  QFontMetrics metrics(font);
  // The average width of the 52 Latin letters, rounded, as the platform
  // that first defined dialog units measures it.
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  int letters = metrics.horizontalAdvance(alphabet);
  // The height of one line as a label lays it out (its ascent and descent
  // each rounded up), so that the 8 units of a one-line static text hold
  // the whole line.
  const int line = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextWordWrap, alphabet).height();
  return QPoint(std::max(1, (letters / 26 + 1) / 2), std::max({1, metrics.height(), line}));
}

// ---- Controls, one kind each ------------------------------------------------

static QWidget* makeButton(TemplateDialog& dialog, const QJsonObject& item, const QString& text, int id) {
  auto* button = new QPushButton(text, &dialog);
  button->setDefault(hasStyle(item, "default"));
  button->setAutoDefault(true);
  QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, id] {
    if (dialog.onCommand) dialog.onCommand(id);
  });
  return button;
}

static QWidget* makeLabel(TemplateDialog& dialog, const QJsonObject& item, const QString& text) {
  auto* label = new QLabel(text, &dialog);
  label->setWordWrap(true);
  label->setAlignment(hasStyle(item, "center") ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// The program icon `text` names, as large as the rectangle's shorter side.
static QWidget* makeIcon(TemplateDialog& dialog, const QJsonArray& r, const QString& text) {
  auto* label = new QLabel(&dialog);
  QRect box = dialog.mapDialogRect(0, 0, r.at(2).toInt(), r.at(3).toInt());
  int side = std::min(box.width(), box.height());
  label->setPixmap(programIcon(text.toInt()).pixmap(side, side));
  return label;
}

static QWidget* makeMultilineEdit(TemplateDialog& dialog, const QJsonObject& item, const QString& text) {
  auto* edit = new QPlainTextEdit(text, &dialog);
  edit->setReadOnly(hasStyle(item, "readonly"));
  edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  edit->setVerticalScrollBarPolicy(hasStyle(item, "vscroll") ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setTabChangesFocus(true);
  edit->installEventFilter(&dialog);
  if (hasStyle(item, "noborder")) {
    edit->setFrameShape(QFrame::NoFrame);
    edit->setBackgroundRole(QPalette::Window);
    edit->viewport()->setAutoFillBackground(false);
    edit->document()->setDocumentMargin(0);
  }
  return edit;
}

static QWidget* makeLineEdit(TemplateDialog& dialog, const QJsonObject& item, const QString& text) {
  auto* edit = new QLineEdit(text, &dialog);
  edit->setReadOnly(hasStyle(item, "readonly"));
  edit->setFrame(!hasStyle(item, "noborder"));
  if (hasStyle(item, "number"))
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  return edit;
}

static QWidget* makeCombo(TemplateDialog& dialog, const QJsonObject& item) {
  auto* combo = new QComboBox(&dialog);
  combo->setEditable(hasStyle(item, "editable"));
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

// The widget of one template control (not an up-down), or null for a kind
// this layer doesn't know.
static QWidget* makeControl(TemplateDialog& dialog, const QJsonObject& item) {
  const QString kind = item.value(QStringLiteral("kind")).toString();
  const QString text = kind == QLatin1String("icon") ? item.value(QStringLiteral("text")).toString()
                                                      : templateText(item, "text");
  if (kind == QLatin1String("button")) return makeButton(dialog, item, text, item.value(QStringLiteral("id")).toInt());
  if (kind == QLatin1String("static")) return makeLabel(dialog, item, text);
  if (kind == QLatin1String("icon")) return makeIcon(dialog, item.value(QStringLiteral("rect")).toArray(), text);
  if (kind == QLatin1String("edit") && hasStyle(item, "multiline")) return makeMultilineEdit(dialog, item, text);
  if (kind == QLatin1String("edit")) return makeLineEdit(dialog, item, text);
  if (kind == QLatin1String("combo")) return makeCombo(dialog, item);
  if (kind == QLatin1String("checkbox")) return new QCheckBox(text, &dialog);
  return nullptr;
}

// Where a control stands: its template rectangle in dialog units. A
// drop-down's template height is that of its open list; the closed box
// keeps its own height.
static QRect controlRect(const TemplateDialog& dialog, const QJsonObject& item) {
  const QJsonArray r = item.value(QStringLiteral("rect")).toArray();
  const bool combo = item.value(QStringLiteral("kind")).toString() == QLatin1String("combo");
  return dialog.mapDialogRect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), combo ? 12 : r.at(3).toInt());
}

// Labels and icons never take the focus; other controls do unless the
// template says "notabstop".
static bool isTabStop(const QJsonObject& item) {
  const QString kind = item.value(QStringLiteral("kind")).toString();
  return kind != QLatin1String("static") && kind != QLatin1String("icon") && !hasStyle(item, "notabstop");
}

// An up-down pairs with the edit before it and stands at that edit's right
// edge, whatever the template's own rectangle says; the edit narrows by its
// width.
static QWidget* attachUpDown(TemplateDialog& dialog, QLineEdit& buddy, const QJsonObject& item) {
  auto* upDown = new UpDownControl(&buddy, &dialog);
  const QRect b = buddy.geometry();
  const int width = dialog.mapDialogRect(0, 0, item.value(QStringLiteral("rect")).toArray().at(2).toInt(), 0).width();
  buddy.setGeometry(b.x(), b.y(), std::max(1, b.width() - width), b.height());
  upDown->setObjectName(QString::number(item.value(QStringLiteral("id")).toInt()));
  upDown->setGeometry(b.x() + b.width() - width, b.y(), width, b.height());
  upDown->setFocusPolicy(Qt::NoFocus);
  return upDown;
}

// The tab order follows the template's order of the tab stops; the first
// one takes the focus. An edit out of the tab order still takes the focus
// on a click, so its text can be selected and copied.
struct TabChain {
  QWidget* first = nullptr;
  QWidget* last = nullptr;
  void add(QWidget* widget, bool tabStop) {
    if (!tabStop) {
      const bool edit = qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
      widget->setFocusPolicy(edit ? Qt::ClickFocus : Qt::NoFocus);
      return;
    }
    widget->setFocusPolicy(Qt::StrongFocus);
    if (last) QWidget::setTabOrder(last, widget);
    else first = widget;
    last = widget;
  }
};

// What a screen reader calls each control: a static with "buddy" names the
// control of that id; a control with "name" and no visible label gets a
// hidden label with that text. (A list's accessible name on Linux is its
// current item, whatever setAccessibleName says; the label linked as its
// buddy is what names it.) Buttons, check boxes and labels speak their own
// text.
static void nameControls(TemplateDialog& dialog, const QJsonArray& controls,
                         const std::vector<std::pair<QJsonObject, QWidget*>>& made) {
  for (const auto& [item, widget] : made) {
    if (!item.contains(QStringLiteral("buddy"))) continue;
    auto* label = qobject_cast<QLabel*>(widget);
    QWidget* target = dialog.control(item.value(QStringLiteral("buddy")).toInt());
    if (label == nullptr || target == nullptr) continue;
    label->setBuddy(target);
    target->setAccessibleName(label->text());
    // An editable list's text field is a control of its own.
    if (auto* combo = qobject_cast<QComboBox*>(target); combo != nullptr && combo->lineEdit() != nullptr)
      combo->lineEdit()->setAccessibleName(label->text());
  }
  for (const QJsonValue& value : controls) {
    const QJsonObject item = value.toObject();
    const QString name = templateText(item, "name");
    QWidget* target = dialog.control(item.value(QStringLiteral("id")).toInt());
    if (name.isEmpty() || target == nullptr) continue;
    target->setAccessibleName(name);
    if (qobject_cast<QAbstractButton*>(target) != nullptr || qobject_cast<QLabel*>(target) != nullptr) continue;
    auto* label = new QLabel(name, &dialog);
    label->setObjectName(QStringLiteral("name-") + target->objectName());
    label->setBuddy(target);
    label->hide();
  }
}

// Makes the template's controls in order, each named by its id.
static void buildControls(TemplateDialog& dialog, const QJsonArray& controls) {
  std::vector<std::pair<QJsonObject, QWidget*>> made;
  TabChain tabs;
  QWidget* previous = nullptr;  // the control before this one in the template
  for (const QJsonValue& value : controls) {
    const QJsonObject item = value.toObject();
    if (item.value(QStringLiteral("kind")).toString() == QLatin1String("updown")) {
      if (auto* buddy = qobject_cast<QLineEdit*>(previous)) previous = attachUpDown(dialog, *buddy, item);
      continue;
    }
    QWidget* widget = makeControl(dialog, item);
    if (widget == nullptr) continue;
    previous = widget;
    widget->setObjectName(QString::number(item.value(QStringLiteral("id")).toInt()));
    widget->setGeometry(controlRect(dialog, item));
    tabs.add(widget, isTabStop(item));
    made.emplace_back(item, widget);
  }
  nameControls(dialog, controls, made);
  if (tabs.first) tabs.first->setFocus(Qt::OtherFocusReason);
}

TemplateDialog::TemplateDialog(int templateId, QWidget* owner) : QDialog(owner) {
  const QJsonObject t = templates().value(QString::number(templateId)).toObject();
  setObjectName(QString::number(templateId));
  setWindowTitle(templateText(t, "caption"));
  setWindowIcon(programIcon());
  escapeCommand_ = t.value(QStringLiteral("escape")).toInt();
  closeBox_ = hasStyle(t, "sysmenu");
  setWindowFlags(templateWindowFlags(t, owner));

  const QFont dialogFont = templateFont(t);
  setFont(dialogFont);
  const QPoint units = dialogBaseUnits(dialogFont);
  baseX_ = units.x();
  baseY_ = units.y();
  const QJsonArray size = t.value(QStringLiteral("size")).toArray();
  setFixedSize(mapDialogRect(0, 0, size.at(0).toInt(), size.at(1).toInt()).size());

  buildControls(*this, t.value(QStringLiteral("controls")).toArray());
  centre();
}

QRect TemplateDialog::mapDialogRect(int x, int y, int width, int height) const {
  // Rounded like the platform's MulDiv.
  auto scaleX = [this](int v) { return (v * baseX_ + 2) / 4; };
  auto scaleY = [this](int v) { return (v * baseY_ + 4) / 8; };
  return QRect(scaleX(x), scaleY(y), scaleX(width), scaleY(height));
}

QWidget* TemplateDialog::control(int id) const {
  return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void TemplateDialog::addTooltip(int id, const QString& text) {
  if (QWidget* w = control(id)) w->setToolTip(text);
}

void TemplateDialog::setControlText(int id, const QString& text) {
  QWidget* w = control(id);
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->setPlainText(text);
  else if (auto* l = qobject_cast<QLineEdit*>(w)) {
    l->setText(text);
    l->setCursorPosition(0);  // shown from its start, however long
  }
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
  else if (auto* s = qobject_cast<QLabel*>(w)) s->setText(text);
  else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(text);
}

void TemplateDialog::runModal() {
  setWindowModality(parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  exec();
}

void TemplateDialog::centre() {
  QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}

// The room a control gives its text, and the width its text needs there.
// Push buttons and drop-down lists are measured through the style, check
// boxes by their own size hint (box, gap and caption).
static int roomForText(QWidget* w) {
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  }
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    option.editable = combo->isEditable();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
  }
  return w->width();
}

static int textWidthNeeded(QWidget* w) {
  const QFontMetrics metrics(w->font());
  if (auto* button = qobject_cast<QPushButton*>(w)) return metrics.horizontalAdvance(button->text());
  if (auto* check = qobject_cast<QCheckBox*>(w)) return check->sizeHint().width();
  int widest = 0;
  if (auto* combo = qobject_cast<QComboBox*>(w))
    for (int i = 0; i < combo->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
  return widest;
}

void TemplateDialog::fitCaptions() {
  for (QObject* child : children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w == nullptr || w->isWindow()) continue;
    const int missing = textWidthNeeded(w) - roomForText(w);
    if (missing > 0) w->resize(std::min(w->width() + missing, width() - w->x()), w->height());
  }
}

void TemplateDialog::showEvent(QShowEvent* event) {
  fitCaptions();
  QDialog::showEvent(event);
}

void TemplateDialog::reject() {
  if (escapeCommand_ != 0 && onCommand) onCommand(escapeCommand_);
}

void TemplateDialog::closeEvent(QCloseEvent* event) {
  if (closeBox_) {
    reject();
  }
  event->ignore();
}

bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QPlainTextEdit*>(watched);
  if (edit != nullptr && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (key->modifiers() & Qt::ControlModifier) {
        if (!edit->isReadOnly()) edit->insertPlainText(QStringLiteral("\n"));
      } else {
        for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
          if (button->isDefault() && button->isVisible() && button->isEnabled()) {
            button->click();
            break;
          }
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

UpDownControl::UpDownControl(QLineEdit* buddy, QWidget* parent) : QWidget(parent), buddy_(buddy) {
  up_ = new QToolButton(this);
  down_ = new QToolButton(this);
  up_->setObjectName(QStringLiteral("up"));
  down_->setObjectName(QStringLiteral("down"));
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  up_->setAccessibleName(QCoreApplication::translate("Dialog", "Up"));
  down_->setAccessibleName(QCoreApplication::translate("Dialog", "Down"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* b : {up_, down_}) {
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(b);
  }
  connect(up_, &QToolButton::clicked, this, [this] { step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
  buddy_->installEventFilter(this);
}

void UpDownControl::setRange(int lower, int upper) {
  lower_ = std::min(lower, upper);
  upper_ = std::max(lower, upper);
  position_ = std::clamp(position_, lower_, upper_);
}

void UpDownControl::step(int delta) {
  bool isNumber = false;
  const qlonglong typed = buddy_->text().toLongLong(&isNumber);
  qlonglong value = isNumber ? typed : position_;
  value = std::clamp<qlonglong>(value + delta, lower_, upper_);
  position_ = static_cast<int>(value);
  buddy_->setText(QString::number(position_));
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == buddy_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
