// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window's model and the history's CSV export.
//
// Owns the rules that turn the history's summary rows into what the tutor
// sees: a cell's band (the results report's grade bands on the cell's
// percentage, "not enough data" at reportMinimumAnswers answers or fewer),
// accuracy (correct and in time, as the report counts) and average time per
// day or session, bar heights in thousandths of the chart, and the hardest
// facts (most misses, a miss being a wrong or a slow answer).
// Everything here is plain computation over values the history returns;
// nothing is kept between calls.
#include "logic/progress.h"

#include <algorithm>

#include "drill/report.h"
#include "platform/platform.h"
#include "state/state.h"

// Bar heights are thousandths of the chart: accuracy 85% gives 850, and a time equal to the
// slowest average gives 1000.
constexpr uint32_t heightScale = 1000;
constexpr int64_t msPerDay = 86400000;
constexpr int64_t msPerMinute = 60000;

// English texts marked for translation; dayLabel looks each one up in the user's language when it
// builds a label.
static const char* const monthNames[12] = {
    markText("Progress", "Jan"), markText("Progress", "Feb"), markText("Progress", "Mar"), markText("Progress", "Apr"),
    markText("Progress", "May"), markText("Progress", "Jun"), markText("Progress", "Jul"), markText("Progress", "Aug"),
    markText("Progress", "Sep"), markText("Progress", "Oct"), markText("Progress", "Nov"), markText("Progress", "Dec")};

// ---- Small helpers ------------------------------------------------------------

static uint32_t percentOf(uint64_t part, uint64_t whole) {
  // Truncates: 2 of 3 gives 66. A whole of 0 gives 0 instead of dividing by zero, and part * 100
  // is done in 64 bits.
  return whole == 0 ? 0 : static_cast<uint32_t>(part * 100 / whole);
}

static uint32_t averageOf(uint64_t total, uint64_t count) {
  // Capped at UINT32_MAX so the average fits the 32-bit averageMs fields; a count of 0 gives 0.
  return count == 0 ? 0 : static_cast<uint32_t>(std::min<uint64_t>(total / count, UINT32_MAX));
}

static std::string seconds(uint32_t ms) {
  char text[24];
  formatSeconds(ms, text);
  return text;
}

static std::string plural(uint64_t n, const char* one, const char* many) {
  return std::to_string(n) + (n == 1 ? one : many);
}

// Civil date of a day number (days since 1970-01-01), by Howard Hinnant's
// days-to-civil algorithm.
struct Date {
  int64_t year;
  uint32_t month, day;  // 1..12, 1..31
};
static Date dateOfDay(int64_t days) {
  // Shifting by 719468 counts days from 0000-03-01, so each year runs March to February and a leap
  // day falls at its end. Worked: day 0 gives doe 135080, yoe 369, doy 306, mp 10, so 1970-01-01.
  days += 719468;
  // Rounds the era down for negative day numbers, so doe always stays in 0..146096.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const uint32_t doe = static_cast<uint32_t>(days - era * 146097);
  const uint32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const uint32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const uint32_t mp = (5 * doy + 2) / 153;
  const uint32_t day = doy - (153 * mp + 2) / 5 + 1;
  const uint32_t month = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Rounds down: floorDiv(-1, msPerDay) is -1 where plain division gives 0, so an instant just
// before 1970 falls on the previous day.
static int64_t floorDiv(int64_t a, int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

static std::string twoDigits(int64_t n) {
  std::string text = std::to_string(n);
  if (n < 10) text.insert(text.begin(), '0');
  return text;
}

static std::string dayLabel(int64_t day) {
  Date d = dateOfDay(day);
  return std::string(localText("Progress", monthNames[d.month - 1])) + " " + std::to_string(d.day);
}

// "May 3 14:05" in local time.
static std::string momentLabel(int64_t wallClockMs) {
  // platformUtcOffset is multiplied by 1000, so it is taken in seconds, and it is asked for with
  // this instant as its argument.
  int64_t local = wallClockMs + int64_t{platformUtcOffset(wallClockMs)} * 1000;
  int64_t day = floorDiv(local, msPerDay);
  // Minutes since local midnight, 0..1439 because floorDiv left a non-negative remainder: 845
  // gives 14 and 5, shown as "14:05".
  int64_t minutes = (local - day * msPerDay) / msPerMinute;
  return dayLabel(day) + " " + twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
}

// ---- Mastery map ----------------------------------------------------------------

static ProgressBand bandOf(uint64_t answered, uint32_t percent) {
  // At reportMinimumAnswers answers or fewer the cell has no band, even at 100%; above that the
  // grade index is counted up from bandD, so grade 0 is bandD.
  if (answered <= reportMinimumAnswers) return bandNoData;
  return static_cast<ProgressBand>(bandD + gradeOf(percent));
}

static void fillCell(ProgressCell& cell, uint32_t type, uint32_t range) {
  cell.percent = percentOf(cell.correct, cell.answered);
  cell.band = bandOf(cell.answered, cell.percent);
  // "-" keeps a cell without answers apart from one with 0% correct.
  cell.percentText = cell.answered == 0 ? "-" : std::to_string(cell.percent) + "%";
  const char* one = localText("Progress", " answer");
  const char* many = localText("Progress", " answers");
  const char* none = localText("Progress", "no answers");
  cell.answersText = cell.answered == 0 ? none : plural(cell.answered, one, many);
  // The spoken name is the type, the range, then for example "9 of 12 answers correct (75%), "
  // followed by the grade text or "not enough data".
  std::string name = std::string(modeName(type)) + " " + rangeCaption(type, range) + ": ";
  if (cell.answered == 0)
    name += none;
  else
    name += std::to_string(cell.correct) + " " + localText("Score", "of") + " " + plural(cell.answered, one, many) +
            " " + localText("Progress", "correct") + " (" + cell.percentText + "), " +
            (cell.band == bandNoData ? localText("Progress", "not enough data")
                                     : localText("Report", gradeText(cell.band - bandD)));
  cell.accessibleName = name;
}

static void buildCells(HistoryReader* reader, const char* user, ProgressModel& model) {
  std::vector<HistoryCellCount> counts;
  // A failed read only marks the model unreadable; whatever counts came back are still used.
  if (!historyCells(reader, user, counts)) model.readable = false;
  for (const HistoryCellCount& c : counts) {
    // Rows outside the mode by level grid are skipped; several rows for one cell are added
    // together.
    if (c.type >= modeCount || c.range >= levelCount) continue;
    model.cells[c.type][c.range].answered += c.answered;
    model.cells[c.type][c.range].correct += c.correct;
  }
  uint64_t answered = 0, correct = 0;
  for (uint32_t m = 0; m < modeCount; m++) {
    model.rowCaptions[m] = modeName(m);
    for (uint32_t l = 0; l < levelCount; l++) {
      model.columnCaptions[m][l] = rangeCaption(m, l);
      // Cells are finished only after every count row has been added, since percent and band
      // depend on the totals.
      fillCell(model.cells[m][l], m, l);
      answered += model.cells[m][l].answered;
      correct += model.cells[m][l].correct;
    }
  }
  model.summary = plural(answered, " answer", " answers");
  if (answered > 0) model.summary += ", " + std::to_string(percentOf(correct, answered)) + "% correct in time";
}

// ---- Trend ------------------------------------------------------------------------

static ProgressPoint point(std::string label, uint64_t answered, uint64_t correct, uint64_t ms) {
  ProgressPoint p;
  p.label = std::move(label);
  p.answered = answered;
  p.accuracy = percentOf(correct, answered);
  p.averageMs = averageOf(ms, answered);
  // Accuracy is at most 100, so the height stays in 0..1000: 85% gives 850.
  p.accuracyHeight = p.accuracy * heightScale / 100;
  p.accessibleName = p.label + ": " + plural(answered, " answer", " answers") + ", " + std::to_string(p.accuracy) +
                     "% correct, " + seconds(p.averageMs) + " on average";
  return p;
}

// Time heights against the slowest average of both series, so switching
// between days and sessions keeps one scale.
static void scaleTimes(ProgressModel& model) {
  // With a slowest average of 4000 ms, a point at 3000 ms gets 3000 * 1000 / 4000 = 750; with no
  // answers anywhere slowest stays 0 and every height is 0.
  uint32_t slowest = 0;
  for (auto* series : {&model.days, &model.sessions})
    for (const ProgressPoint& p : *series) slowest = std::max(slowest, p.averageMs);
  for (auto* series : {&model.days, &model.sessions})
    for (ProgressPoint& p : *series)
      p.timeHeight = slowest == 0 ? 0 : static_cast<uint32_t>(uint64_t{p.averageMs} * heightScale / slowest);
  model.slowestText = seconds(slowest);
}

static void buildTrend(HistoryReader* reader, const char* user, ProgressModel& model) {
  std::vector<HistoryDay> days;
  std::vector<HistorySession> sessions;
  if (!historyLastDays(reader, user, progressTrendPoints, days)) model.readable = false;
  if (!historyLastSessions(reader, user, progressTrendPoints, sessions)) model.readable = false;
  // Day points use the day number directly as days since 1970; session points turn their start in
  // milliseconds into local date and time.
  for (const HistoryDay& d : days) model.days.push_back(point(dayLabel(d.day), d.answered, d.correct, d.milliseconds));
  for (const HistorySession& s : sessions)
    model.sessions.push_back(point(momentLabel(s.start), s.answered, s.correct, s.milliseconds));
  // Must run after both series are filled, since the time scale is shared across them.
  scaleTimes(model);
}

// ---- Hardest facts --------------------------------------------------------------------

static void buildHardest(HistoryReader* reader, const char* user, ProgressModel& model) {
  std::vector<HistoryFact> facts;
  if (!historyHardestFacts(reader, user, progressHardestFacts, facts)) model.readable = false;
  for (const HistoryFact& f : facts) {
    ProgressFact p;
    p.problem = f.problem;
    p.answered = f.answered;
    p.incorrect = f.incorrect;
    p.slow = f.slow;
    // A fact's average is its total milliseconds divided by its answer count, 0 with no answers.
    p.averageMs = averageOf(f.milliseconds, f.answered);
    p.missesText = std::to_string(f.incorrect) + " wrong, " + std::to_string(f.slow) + " slow of " +
                   std::to_string(f.answered);
    p.averageText = seconds(p.averageMs);
    model.hardest.push_back(std::move(p));
  }
}

// ---- The model ------------------------------------------------------------------------

void buildProgressFrom(HistoryReader* reader, const char* user, ProgressModel& model) {
  // Reset first, so nothing from an earlier build survives in this model and readable starts true.
  model = ProgressModel();
  model.user = user;
  model.title = std::string(localText("Progress", "Progress of")) + " " + user;
  buildCells(reader, user, model);
  buildTrend(reader, user, model);
  buildHardest(reader, user, model);
}

void buildProgress(const char* path, const char* user, ProgressModel& model) {
  HistoryReader* reader = historyOpenReader(path);
  // The model is built even when no reader could be opened; readable is then decided below by
  // whether the file exists.
  buildProgressFrom(reader, user, model);
  // No history file yet is an empty history, not an unreadable one.
  if (reader == nullptr) model.readable = !platformFileExists(path);
  historyCloseReader(reader);
}

// ---- CSV --------------------------------------------------------------------------------

static void csvField(std::string& out, const std::string& field) {
  // Quotes a field only when it holds a comma, quote, CR or LF, doubling each quote inside: a"b,c
  // becomes "a""b,c".
  if (field.find_first_of(",\"\r\n") == std::string::npos) {
    out += field;
    return;
  }
  out += '"';
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// "2024-05-03T14:05:07.123Z"
static std::string utcText(int64_t ms) {
  // floorDiv keeps rest in 0..86399999 even before 1970, so no time part is negative. Worked: 1234
  // ms gives 1970-01-01T00:00:01.234Z.
  int64_t day = floorDiv(ms, msPerDay), rest = ms - day * msPerDay;
  Date d = dateOfDay(day);
  std::string millis = std::to_string(rest % 1000);
  millis.insert(0, 3 - millis.size(), '0');
  return std::to_string(d.year) + "-" + twoDigits(d.month) + "-" + twoDigits(d.day) + "T" +
         twoDigits(rest / 3600000) + ":" + twoDigits(rest / 60000 % 60) + ":" + twoDigits(rest / 1000 % 60) + "." +
         millis + "Z";
}

static void csvLine(const HistoryAnswer& a, uint64_t session, void* context) {
  // Any verdict above historyIncorrect is written with the last text, "incorrect".
  static const char* const verdicts[] = {"correct", "slow", "incorrect"};
  // context is the string progressCsv passes, so each call appends one line to it.
  std::string& out = *static_cast<std::string*>(context);
  const std::string fields[] = {utcText(a.time),
                                a.user,
                                modeName(a.type),
                                rangeCaption(a.type, a.range),
                                std::to_string(a.firstOperand),
                                std::to_string(a.secondOperand),
                                a.problem,
                                std::to_string(a.expected),
                                a.typed,
                                verdicts[a.verdict <= historyIncorrect ? a.verdict : historyIncorrect],
                                std::to_string(a.milliseconds),
                                std::to_string(session)};
  for (size_t i = 0; i < std::size(fields); i++) {
    if (i > 0) out += ',';
    csvField(out, fields[i]);
  }
  out += "\r\n";
}

bool progressCsv(const char* path, const char* user, std::string& out) {
  out = "time,user,type,range,first,second,problem,expected,typed,verdict,milliseconds,session\r\n";
  // No history file yet gives just the header line, and that counts as success.
  if (!platformFileExists(path)) return true;
  HistoryReader* reader = historyOpenReader(path);
  // Lines appended before a failure stay in out; only the return value reports the failure.
  bool ok = historyEachAnswer(reader, user, &csvLine, &out);
  historyCloseReader(reader);
  return ok;
}
