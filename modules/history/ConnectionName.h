#pragma once

#include <QString>

// A name for a new connection of Qt SQL, "plakaro-PURPOSE-…", used by no other. Qt SQL's names
// are shared by the whole process, which may hold more than one copy of this code (the history
// module beside a test's own), so the name also says whose counter it is.
QString uniqueConnectionName(const char* purpose);
