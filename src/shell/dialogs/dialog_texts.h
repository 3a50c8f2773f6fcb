// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the dialog templates, for translation (see dialog_texts.cpp).
#pragma once
#include <cstddef>

extern const char* const dialogTemplateTexts[];
extern const size_t dialogTemplateTextCount;
