#pragma once

// Outside a desktop session (root on a console, a plain ssh login) XDG_RUNTIME_DIR is not set, and
// Qt then falls back to a private folder of its own with a warning on standard error at every
// start. This sets the variable to that same folder beforehand, made as Qt makes it (0700, owned
// by the user), so a normal start stays silent. A folder there that is not the user's own, or
// not private, is left alone, and Qt's own warning then says what is wrong with it.
void provideRuntimeFolder();
