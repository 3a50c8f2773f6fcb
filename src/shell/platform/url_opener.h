// The desktop opener behind platformOpenUrl: QDesktopServices.
#pragma once

// Installs the opener with platformSetUrlOpener. A text starting with "/"
// is a local path (file URL); anything else ("mailto:", "https:") a URL.
void installUrlOpener();
