// SPDX-License-Identifier: GPL-3.0-or-later
// The process entry of Tallyfox.
#include "shell/app/application.h"

int main(int argc, char** argv) { return runApplication(argc, argv); }
