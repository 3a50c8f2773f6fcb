// SPDX-License-Identifier: GPL-3.0-or-later
// Defaults of the settings block (see settings.h).
#include "store/settings.h"

#include "state/state.h"

// loadSettings calls this when no settings file opens or its header is foreign; the words not set
// here then keep their start-up values.
void applyDefaultSettings() {
  SettingsBlock& s = state.settings;
  settingSet(s.confirmQuit, 0);
  settingSet(s.onTop, 0);
  settingSet(s.transparent, 0);
  settingSet(s.alpha, 75);
  // Level 0 and mode 0 are within the ranges loadStorage accepts (level up to 6, mode up to 5), so
  // the defaults are never reset.
  settingSet(s.level, 0);
  settingSet(s.userRow, 0);
  settingSet(s.mode, 0);
  settingSet(s.advanceMode, 0);
  settingSet(s.autoEnd, 1);
  settingSet(s.placement[placementMinX], placementUnsaved);
}
