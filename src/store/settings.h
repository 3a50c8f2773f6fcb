// SPDX-License-Identifier: GPL-3.0-or-later
// Defaults of the settings block. The block's layout is in
// format/settings_block.h; the block itself lives in the process-wide state
// record (state/state.h).
#pragma once
#include "format/settings_block.h"

// Stores the defaults: confirmQuit 0, onTop 0, transparent 0, alpha 75,
// level 0, userRow 0, mode 0, advanceMode 0, autoEnd 1, and 989898 into the
// minimized-position x of placement. randomState, divisionSymbol, the other
// placement words and the reserved bytes keep their values.
void applyDefaultSettings();
