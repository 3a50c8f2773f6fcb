// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language: chosen from the environment as Linux programs
// choose it; every shipped translation shows the menu, the dialogs and the
// drill texts translated and fitting where English fits; English stays
// byte for byte as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QMap>
#include <QMenu>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include <memory>

#include "program.h"
#include "drill/problem.h"
#include "shell/app/translations.h"
#include "shell/dialogs/dialog_template.h"
#include "shell/dialogs/dialog_texts.h"
#include "shell/dialogs/options_dialog.h"

namespace {

const QStringList shipped = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("nl"),
                             QStringLiteral("pl")};

// Both lists are sorted before the comparison, so only the set of codes counts and not the order
// in which shippedLanguages returns them.
TEST(Language, TheProgramShipsFiveTranslations) {
  QStringList have = shippedLanguages();
  have.sort();
  QStringList want = shipped;
  want.sort();
  EXPECT_EQ(have, want);
}

TEST(Language, ChosenFromTheEnvironmentInTheOrderOfTheCLibrary) {
  // Each case gives LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that order, then the code
  // chooseLanguage must return; an empty expected string means English.
  struct Case {
    const char *language, *lcAll, *lcMessages, *lang, *expected;
  } cases[] = {
      {"", "", "", "", ""},                                  // nothing set: English
      {"de", "", "", "", "de"},                              // LANGUAGE alone
      {"", "", "", "fr_FR.UTF-8", "fr"},                     // LANG, territory and codeset dropped
      {"", "", "", "pl_PL@euro", "pl"},
      {"", "", "nl_BE.UTF-8", "fr_FR.UTF-8", "nl"},          // LC_MESSAGES before LANG
      {"", "es_ES.UTF-8", "nl_BE.UTF-8", "fr_FR.UTF-8", "es"},  // LC_ALL before both
      {"de", "fr_FR.UTF-8", "", "", "de"},                   // LANGUAGE before the locale
      {"sv:nl:de", "", "", "fr_FR.UTF-8", "nl"},             // first shipped of the list
      {"sv", "", "", "fr_FR.UTF-8", "fr"},                   // none of the list: the locale
      {"en_GB:de", "", "", "", ""},                          // English first: English
      {"de", "", "", "C", ""},                               // the C locale ignores LANGUAGE
      {"de", "C.UTF-8", "", "", ""},
      {"de", "POSIX", "", "", ""},
      {"", "", "", "ja_JP.UTF-8", ""},                       // not shipped: English
  };
  for (const Case& c : cases) {
    // chooseLanguage reads variables only through the callback, so this map supplies them without
    // touching the process environment. For the case "sv:nl:de" with LANG "fr_FR.UTF-8", the
    // LANGUAGE list is searched in order and nl, its first shipped entry, is expected.
    const QMap<QString, QString> env = {{"LANGUAGE", c.language}, {"LC_ALL", c.lcAll},
                                        {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
    // The four streamed values name the failing case in the failure message, since the loop itself
    // gives none.
    EXPECT_EQ(chooseLanguage([&](const char* name) { return env.value(QString::fromLatin1(name)); }, shipped),
              QString::fromLatin1(c.expected))
        << c.language << " | " << c.lcAll << " | " << c.lcMessages << " | " << c.lang;
  }
}

// The texts of the templates, which the translation scan cannot read, are
// all in the scan's list.
TEST(Language, EveryTemplateTextIsListedForTranslation) {
  TemplateDialog loader(templateResults, nullptr);  // loads the resources
  QFile file(QStringLiteral(":/tallyfox/dialogs.json"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The resource holds a "dialogs" object keyed by dialog id; each entry has a caption and a
  // "controls" array, and the id is streamed with every failure.
  const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("dialogs")).toObject();
  QStringList listed;
  // dialogTemplateTexts is a plain array of UTF-8 strings with dialogTemplateTextCount entries; it
  // is gathered into a QStringList so that contains() can test each template text.
  for (size_t i = 0; i < dialogTemplateTextCount; ++i) listed << QString::fromUtf8(dialogTemplateTexts[i]);
  for (const QString& id : all.keys()) {
    const QJsonObject t = all.value(id).toObject();
    EXPECT_TRUE(listed.contains(t.value(QStringLiteral("caption")).toString())) << id.toStdString();
    for (const QJsonValue& v : t.value(QStringLiteral("controls")).toArray()) {
      const QJsonObject item = v.toObject();
      // Icon controls are skipped, so any text or name they carry need not be listed.
      if (item.value(QStringLiteral("kind")).toString() == QLatin1String("icon")) continue;
      // Both the text and the name field of a control are checked; an absent field reads as an
      // empty string and is skipped like an empty one.
      for (const char* key : {"text", "name"}) {
        const QString text = item.value(QLatin1String(key)).toString();
        if (!text.isEmpty()) {
          EXPECT_TRUE(listed.contains(text)) << id.toStdString() << ": " << text.toStdString();
        }
      }
    }
  }
}

// The drill screen's texts in every language are no wider than their cell,
// or than the widest English text the same cell shows (which the screen
// already clips).
TEST(Language, DrillScreenTextsFitInEveryLanguage) {
  // The four fonts are reached through pointers in the cells below, so they must live at least as
  // long as the cells vector.
  const QFont label = cellHeightFont(QStringLiteral("Arial"), 20, 700);
  const QFont value = cellHeightFont(QStringLiteral("Arial"), 20, 400);
  const QFont answer = cellHeightFont(QStringLiteral("Arial"), 70, 700);
  const QFont problem = cellHeightFont(QStringLiteral("Arial"), 140, 1000);
  // The texts are a function rather than a list because they have to be fetched again after each
  // installTranslations call to pick up the new language.
  struct Cell {
    const QFont* font;
    int room;
    std::function<QStringList()> texts;
  };
  // The optional comment tells apart sources with the same text: the two "Total:" labels pass
  // "session time" and "lifetime score", so each may be translated differently.
  auto translated = [](const char* context, std::initializer_list<const char*> sources, const char* comment = nullptr) {
    QStringList out;
    for (const char* s : sources) out << QCoreApplication::translate(context, s, comment);
    return out;
  };
  const std::vector<Cell> cells = {
      {&label, 55, [&] { return translated("DrillScreen", {"User:", "Mode:"}); }},
      {&label, 65, [&] { return translated("DrillScreen", {"Current:"}) + translated("DrillScreen", {"Total:"}, "session time"); }},
      {&label, 70, [&] { return translated("DrillScreen", {"Session:"}) + translated("DrillScreen", {"Total:"}, "lifetime score"); }},
      {&problem, 595, [] { return QStringList{QString::fromUtf8(localText("Drill", "Ready?"))}; }},
      {&answer, 595, [] {
         // These texts come from localText instead of QCoreApplication::translate; the last is
         // measured with a six-digit number after it, so the width checked includes such a number.
         return QStringList{QString::fromUtf8(localText("Drill", "Click screen to start")),
                            QString::fromUtf8(localText("Drill", "Correct!")),
                            QString::fromUtf8(localText("Drill", "Correct... but slow")),
                            QString::fromUtf8(localText("Drill", "Incorrect:")) + QStringLiteral(" 998001")};
       }},
      {&value, 94, [] {
         // One caption per mode and level pair, modeCount times levelCount texts, each a mode
         // name, a space and the range caption, such as "Add 1-10".
         QStringList modes;
         for (uint32_t m = 0; m < modeCount; ++m)
           for (uint32_t l = 0; l < levelCount; ++l)
             modes << QString::fromUtf8(modeName(m)) + QLatin1Char(' ') + QString::fromLatin1(rangeCaption(m, l));
         return modes;
       }},
  };
  resetProgramState();
  // The translate hook is set after resetProgramState and stays set through both the English and
  // the translated passes below.
  state.hooks.translate = &translateCoreText;
  // englishWidest[i] holds the width of the widest English text of cells[i], in the same order as
  // cells.
  std::vector<int> englishWidest;
  // An empty language code installs English, which is measured first as the baseline.
  installTranslations(QString());
  for (const Cell& c : cells) {
    int widest = 0;
    for (const QString& t : c.texts()) widest = std::max(widest, QFontMetrics(*c.font).horizontalAdvance(t));
    englishWidest.push_back(widest);
  }
  for (const QString& language : shipped) {
    installTranslations(language);
    // Checks that the install took effect, so that a failed install cannot measure English again
    // and pass.
    ASSERT_EQ(currentLanguage(), language);
    for (size_t i = 0; i < cells.size(); ++i) {
      // For a cell with room 55 whose widest English text measures 60, a translation may reach 60;
      // with English at 40, the limit stays 55.
      const int room = std::max(cells[i].room, englishWidest[i]);
      for (const QString& t : cells[i].texts())
        EXPECT_LE(QFontMetrics(*cells[i].font).horizontalAdvance(t), room)
            << language.toStdString() << ": \"" << t.toStdString() << "\"";
    }
  }
  // English is restored and the state reset so that later tests do not start with the last shipped
  // language and this test's hook.
  installTranslations(QString());
  resetProgramState();
}

class Translated : public ProgramTest {
 protected:
  void TearDown() override {
    ProgramTest::TearDown();
    // English is installed again only after ProgramTest::TearDown has ended the program.
    installTranslations(QString());
  }
  // The captions of the context menu, opened with the M key.
  QStringList menuCaptions() {
    QStringList captions;
    // The answerer takes the popup menu, records each action's text except separators, and closes
    // the menu so that the wait below can finish.
    Answerer read(activePopup, [&](QWidget* w) {
      for (QAction* a : static_cast<QMenu*>(w)->actions()) {
        if (a->isSeparator()) continue;
        captions << a->text();
      }
      w->close();
    });
    QTest::keyClick(screen(), Qt::Key_M);
    // If no popup appears, the Answerer marks the test failed after its deadline and the list
    // comes back empty, so the size assertions of the callers fail.
    waitUntil([&] { return read.answered(); });
    return captions;
  }
};

TEST_F(Translated, GermanShowsTheWelcomeMenuDialogsAndDrillTextsTranslated) {
  // The language is installed before start so that the welcome dialog, the menu and the drill
  // texts are built in German.
  installTranslations(QStringLiteral("de"));
  ASSERT_TRUE(start(welcomeStart));
  QStringList welcome;
  // Records the message and both button captions of the welcome dialog, then clicks the first
  // button to close it.
  Answerer read(activeModal, [&](QWidget* d) {
    auto* dialog = static_cast<TemplateDialog*>(d);
    welcome << dialog->control<QPlainTextEdit>(messageText)->toPlainText()
            << dialog->control<QPushButton>(messageFirstButton)->text()
            << dialog->control<QPushButton>(messageSecondButton)->text();
    dialog->control<QPushButton>(messageFirstButton)->click();
  });
  // askWelcome runs a modal dialog, which the Answerer above answers from its timer.
  state.hooks.askWelcome();
  EXPECT_EQ(welcome, (QStringList{QStringLiteral("Danke, dass du Tallyfox ausprobierst. Viel Spaß!"),
                                  QStringLiteral("Los geht’s"), QStringLiteral("Anleitung öffnen")}));
  EXPECT_EQ(text("problem"), "Bereit?");
  EXPECT_EQ(text("answer"), "Klick zum Start");
  // The mode caption is expected unchanged from English in German.
  EXPECT_EQ(text("mode"), "Add 1-10");
  EXPECT_EQ(text("session"), "0 von 0 (100%)");
  const QStringList menu = menuCaptions();
  // At least twelve captions: mid(3) compares the nine from the fourth on, and only the suffix of
  // the first is checked.
  ASSERT_GE(menu.size(), 12);
  EXPECT_EQ(menu.mid(3), (QStringList{"Kind", "Rechenart", "Zahlenraum", "Durchsichtig", "Immer oben",
                                      "Einstellungen...", "Über Tallyfox", "Hilfe", "Beenden"}));
  EXPECT_TRUE(menu[0].endsWith(QStringLiteral(" bearbeiten")));
  {
    // The unique_ptr deletes the dialog at the end of the block; it is built and inspected but
    // never run.
    std::unique_ptr<TemplateDialog> options(createOptionsDialog(shell.mainWindow));
    EXPECT_EQ(options->windowTitle(), QStringLiteral("Tallyfox-Einstellungen"));
    EXPECT_EQ(options->control<QPushButton>(optionsHelp)->text(), QStringLiteral("Hilfe!"));
    EXPECT_EQ(options->control<QComboBox>(optionsAutoEnd)->itemText(1), QStringLiteral("Ende nach 10 Fragen"));
    EXPECT_EQ(options->control<QComboBox>(optionsDivisionSymbol)->itemText(0), QStringLiteral(" : "));
    // optionsOpen is cleared by hand before the dialog is destroyed at the end of the block.
    state.optionsOpen = 0;
  }
  // Return starts the drill; then each digit of the expected answer is typed, e.g. 42 becomes the
  // keys 4 and 2, since Qt's digit key codes are consecutive from Key_0.
  QTest::keyClick(screen(), Qt::Key_Return);
  const std::string digits = std::to_string(state.expectedAnswer.load());
  for (char c : digits) QTest::keyClick(screen(), Qt::Key(Qt::Key_0 + (c - '0')));
  EXPECT_EQ(text("feedback"), "Richtig!");

  // F1 opens the German read-me beside the program, and the English one
  // where there is no German page.
  const auto readMe = [this](const char* name) {
    return QUrl::fromLocalFile(QString::fromStdString(programFile(name)));
  };
  // An empty English page is created first, so the first help command must open ReadMe.htm; only
  // after ReadMe.de.htm exists is the German page expected.
  QFile page(QString::fromStdString(programFile("ReadMe.htm")));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.close();
  // urls_ collects URLs from the handlers installed in SetUp; clearing it makes the counts below
  // start from zero.
  urls_.urls.clear();
  handleCommand(cmdHelp);
  ASSERT_EQ(urls_.urls.size(), 1);
  EXPECT_EQ(urls_.urls[0], readMe("ReadMe.htm"));
  QFile german(QString::fromStdString(programFile("ReadMe.de.htm")));
  ASSERT_TRUE(german.open(QIODevice::WriteOnly));
  german.close();
  handleCommand(cmdHelp);
  ASSERT_EQ(urls_.urls.size(), 2);
  EXPECT_EQ(urls_.urls[1], readMe("ReadMe.de.htm"));
  exitProgram();
}

TEST_F(Translated, EnglishIsTheSourceTextByteForByte) {
  installTranslations(QString());
  ASSERT_TRUE(start(welcomeStart));
  EXPECT_EQ(text("problem"), "Ready?");
  EXPECT_EQ(text("answer"), "Click screen to start");
  const QStringList menu = menuCaptions();
  ASSERT_GE(menu.size(), 12);
  // The same nine captions as in the German test, in their English source form.
  EXPECT_EQ(menu.mid(3), (QStringList{"User", "Mode", "Level", "Transparent", "On Top", "Options...", "About", "Help",
                                      "Exit"}));
  const char* english = "Correct!";
  EXPECT_EQ(localText("Drill", english), english) << "no translation: the core's own text";
  exitProgram();
}

}  // namespace
