#pragma once

class QTabWidget;

// Qt carries the focus along when it was on the page just left, but to the control focused last
// time on the new page; the wizard starts each page at its first control instead. When the focus
// was elsewhere (on the tab strip) it stays there. Call when PAGES shows its page INDEX.
void focusFirstControlOfPage(QTabWidget* pages, int index);
