// SPDX-License-Identifier: GPL-3.0-or-later
// A store header that reaches up into the drill: the layering check must refuse it.
#pragma once
#include "drill/session.h"
