// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop opener behind platformOpenUrl: QDesktopServices.
#pragma once

// Installs the opener with platformSetUrlOpener. A text starting with "/"
// is a local path (file URL); anything else ("mailto:", "https:") a URL.
// A local path counts as opened only when the file exists and, on a
// desktop, some program is there to open it.
void installUrlOpener();
