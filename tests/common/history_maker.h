// SPDX-License-Identifier: GPL-3.0-or-later
// Generated answer histories for the tests, the benchmarks and the
// screenshot: sessions of plausible answers whose accuracy grows with
// practice, with a few facts the child keeps missing.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "store/history.h"

constexpr int64_t makerDayMs = 86400000;

// One answer of problem a op b in type/range, judged `verdict`.
inline HistoryAnswer makeAnswer(const std::string& user, int64_t time, uint32_t type, uint32_t range, uint32_t a,
                                uint32_t b, HistoryVerdict verdict, uint32_t ms) {
  static const char* const symbols[] = {" + ", " - ", " X ", " : ", " + ", ""};
  HistoryAnswer answer;
  answer.time = time;
  answer.user = user;
  answer.type = type;
  answer.range = range;
  answer.firstOperand = a;
  answer.secondOperand = b;
  if (type == 5) {
    answer.problem = std::to_string(a);  // squares show the base alone
    answer.expected = a * a;
  } else if (type == 2) {
    answer.problem = std::to_string(a) + symbols[type] + std::to_string(b);
    answer.expected = a * b;
  } else if (type == 1) {
    answer.problem = std::to_string(a + b) + symbols[type] + std::to_string(b);
    answer.expected = a;
  } else if (type == 3) {
    answer.problem = std::to_string(a * b) + symbols[type] + std::to_string(b);
    answer.expected = a;
  } else {
    answer.problem = std::to_string(a) + symbols[type] + std::to_string(b);
    answer.expected = a + b;
  }
  answer.typed = verdict == historyIncorrect ? std::to_string(answer.expected + 1) + "0" : std::to_string(answer.expected);
  answer.verdict = verdict;
  answer.milliseconds = ms;
  return answer;
}

// `sessions` sessions of `perSession` answers, one session a day at 16:00
// UTC from day `firstDay` (days since 1970), practice growing from session
// to session. 7 X 8 and 6 X 7 stay hard. The same seed gives the same history.
inline std::vector<std::vector<HistoryAnswer>> makeHistory(const std::string& user, int64_t firstDay,
                                                           uint32_t sessions, uint32_t perSession,
                                                           uint32_t seed = 7) {
  std::mt19937 random(seed);
  std::vector<std::vector<HistoryAnswer>> out(sessions);
  static const uint32_t types[] = {0, 0, 1, 2, 2, 2, 3, 4};
  for (uint32_t s = 0; s < sessions; s++) {
    const int64_t start = (firstDay + s) * makerDayMs + 16 * 3600000;
    const uint32_t skill = 40 + 55 * s / (sessions > 1 ? sessions - 1 : 1);  // percent right, 40 -> 95
    int64_t time = start;
    for (uint32_t i = 0; i < perSession; i++) {
      const uint32_t type = types[random() % 8];
      const uint32_t range = type == 2 ? 1 : random() % 3;
      uint32_t a = 2 + random() % 8, b = 2 + random() % 8;
      if (type == 2 && random() % 5 == 0) {
        a = random() % 2 ? 7 : 6;
        b = a == 7 ? 8 : 7;
      }
      const bool hard = type == 2 && ((a == 7 && b == 8) || (a == 6 && b == 7));
      const uint32_t roll = random() % 100;
      const uint32_t right = hard ? skill / 2 : skill;
      HistoryVerdict verdict = roll < right ? historyCorrect : roll < right + (100 - right) / 3 ? historySlow
                                                                                              : historyIncorrect;
      const uint32_t ms = verdict == historySlow ? 6500 + random() % 4000 : 1500 + random() % (7000 - 50 * skill);
      time += ms + 500;
      out[s].push_back(makeAnswer(user, time, type, range, a, b, verdict, ms));
    }
  }
  return out;
}

// Writes a generated history through the writer, one transaction per
// session.
inline void recordHistory(const std::vector<std::vector<HistoryAnswer>>& sessions) {
  for (const auto& session : sessions) {
    historyNewSession();
    historyRecordAnswers(session);
  }
}
