// The dialog-template layer (see dialog_template.h): template data is read
// once from the embedded res/dialogs.json and turned into Qt widgets.
#include "shell/dialogs/dialog_template.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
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
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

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

static bool hasStyle(const QJsonObject& item, const char* flag) {
  return item.value(QStringLiteral("style")).toArray().contains(QString::fromLatin1(flag));
}

TemplateDialog::TemplateDialog(int templateId, QWidget* owner) : QDialog(owner) {
  const QJsonObject t = templates().value(QString::number(templateId)).toObject();
  setObjectName(QString::number(templateId));
  setWindowTitle(t.value(QStringLiteral("caption")).toString());
  setWindowIcon(programIcon());
  escapeCommand_ = t.value(QStringLiteral("escape")).toInt();
  closeBox_ = hasStyle(t, "sysmenu");

  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (closeBox_) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (hasStyle(t, "topmost")) flags |= Qt::WindowStaysOnTopHint;
  setWindowFlags(flags);

  // "MS Sans Serif" stands for the dialog face; Liberation Sans is the
  // metric twin of Arial that every installation of the program carries.
  QString family = t.value(QStringLiteral("font")).toString(QStringLiteral("MS Sans Serif"));
  if (family == QLatin1String("MS Sans Serif")) family = QStringLiteral("Liberation Sans");
  QFont dialogFont(family, t.value(QStringLiteral("points")).toInt(8));
  setFont(dialogFont);
  QFontMetrics metrics(dialogFont);
  // The average width of the 52 Latin letters, rounded, as the platform
  // that first defined dialog units measures it.
  int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  baseX_ = std::max(1, (letters / 26 + 1) / 2);
  baseY_ = std::max(1, metrics.height());

  const QJsonArray size = t.value(QStringLiteral("size")).toArray();
  setFixedSize(mapDialogRect(0, 0, size.at(0).toInt(), size.at(1).toInt()).size());

  QWidget* previousTabStop = nullptr;
  QWidget* firstTabStop = nullptr;
  QWidget* previous = nullptr;  // the control before this one in the template
  for (const QJsonValue& value : t.value(QStringLiteral("controls")).toArray()) {
    const QJsonObject item = value.toObject();
    const QString kind = item.value(QStringLiteral("kind")).toString();
    const QString text = item.value(QStringLiteral("text")).toString();
    const QJsonArray r = item.value(QStringLiteral("rect")).toArray();
    QWidget* widget = nullptr;
    bool tabStop = !hasStyle(item, "notabstop");
    int id = item.value(QStringLiteral("id")).toInt();

    if (kind == QLatin1String("button")) {
      auto* button = new QPushButton(text, this);
      button->setDefault(hasStyle(item, "default"));
      button->setAutoDefault(true);
      connect(button, &QPushButton::clicked, this, [this, id] {
        if (onCommand) onCommand(id);
      });
      widget = button;
    } else if (kind == QLatin1String("static")) {
      auto* label = new QLabel(text, this);
      label->setWordWrap(true);
      label->setAlignment(hasStyle(item, "center") ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
      widget = label;
      tabStop = false;
    } else if (kind == QLatin1String("icon")) {
      auto* label = new QLabel(this);
      QRect box = mapDialogRect(0, 0, r.at(2).toInt(), r.at(3).toInt());
      int side = std::min(box.width(), box.height());
      label->setPixmap(programIcon(text.toInt()).pixmap(side, side));
      widget = label;
      tabStop = false;
    } else if (kind == QLatin1String("edit") && hasStyle(item, "multiline")) {
      auto* edit = new QPlainTextEdit(text, this);
      edit->setReadOnly(hasStyle(item, "readonly"));
      edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      edit->setVerticalScrollBarPolicy(hasStyle(item, "vscroll") ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      edit->setTabChangesFocus(true);
      edit->installEventFilter(this);
      if (hasStyle(item, "noborder")) {
        edit->setFrameShape(QFrame::NoFrame);
        edit->setBackgroundRole(QPalette::Window);
        edit->viewport()->setAutoFillBackground(false);
        edit->document()->setDocumentMargin(0);
      }
      widget = edit;
    } else if (kind == QLatin1String("edit")) {
      auto* edit = new QLineEdit(text, this);
      edit->setReadOnly(hasStyle(item, "readonly"));
      edit->setFrame(!hasStyle(item, "noborder"));
      if (hasStyle(item, "number"))
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
      widget = edit;
    } else if (kind == QLatin1String("combo")) {
      auto* combo = new QComboBox(this);
      combo->setEditable(hasStyle(item, "editable"));
      combo->setInsertPolicy(QComboBox::NoInsert);
      widget = combo;
      // A drop-down's template height is that of its open list; the closed
      // box keeps its own height.
      QRect box = mapDialogRect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), 12);
      combo->setGeometry(box);
    } else if (kind == QLatin1String("checkbox")) {
      widget = new QCheckBox(text, this);
    } else if (kind == QLatin1String("updown") && qobject_cast<QLineEdit*>(previous)) {
      // Paired with the edit before it and placed at that edit's right edge,
      // whatever the template's own rectangle says.
      auto* buddy = static_cast<QLineEdit*>(previous);
      auto* upDown = new UpDownControl(buddy, this);
      const QRect b = buddy->geometry();
      const int width = mapDialogRect(0, 0, r.at(2).toInt(), 0).width();
      buddy->setGeometry(b.x(), b.y(), std::max(1, b.width() - width), b.height());
      upDown->setObjectName(QString::number(id));
      upDown->setGeometry(b.x() + b.width() - width, b.y(), width, b.height());
      upDown->setFocusPolicy(Qt::NoFocus);
      previous = upDown;
      continue;
    } else {
      continue;  // a kind this layer doesn't know
    }

    previous = widget;
    widget->setObjectName(QString::number(id));
    if (kind != QLatin1String("combo"))
      widget->setGeometry(mapDialogRect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt()));
    if (tabStop) {
      widget->setFocusPolicy(Qt::StrongFocus);
      if (previousTabStop) setTabOrder(previousTabStop, widget);
      else firstTabStop = widget;
      previousTabStop = widget;
    } else {
      widget->setFocusPolicy(Qt::NoFocus);
    }
  }
  if (firstTabStop) firstTabStop->setFocus(Qt::OtherFocusReason);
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
  else if (auto* l = qobject_cast<QLineEdit*>(w)) l->setText(text);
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
