// SPDX-License-Identifier: GPL-3.0-or-later
// The drill screen as assistive technology sees it. The screen is painted,
// so its texts reach a screen reader only through this interface: the
// DrillScreen widget is named by the problem in words ("7 plus 5"), and its
// nine fields are named children whose value is what the screen shows:
// problem, answer, verdict, user, mode, session time, problem time, session
// score and lifetime score. Nothing here draws; the pixels stay the
// painter's alone.
//
// Changes are announced from the repaint hook: a new problem renames the
// widget (NameChanged) and the fields that changed send a value change and
// a text update; a verdict is also sent as an Alert. The two times, which
// change on every pass, are read on demand but never announced.
#pragma once

class QAccessibleEvent;
class QWidget;

// Installs the interface factory for DrillScreen, and for the application,
// whose children include the context menu while it is open; once per
// process.
void installDrillAccessibility();

// GUI thread, after the drill texts may have changed: sends the change
// events for what differs from the last call. Cheap when no assistive
// technology listens.
void announceDrillChanges(QWidget* drillScreen);

// Forgets what was announced (a new run, a new language).
void forgetDrillAnnouncements();

// Test hook: also hands every announcement to `listener` (null: none), and
// announces even with no assistive technology active.
using DrillAnnouncementListener = void (*)(QAccessibleEvent* event);
void setDrillAnnouncementListener(DrillAnnouncementListener listener);
