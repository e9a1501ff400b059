#pragma once

class QPlainTextEdit;
class QWidget;

// The wizard's look beyond its .ui: help texts that sit on the page like printed text, controls
// that fit their text, and a window centred on its screen.
void styleAsHelpText(QPlainTextEdit* memo);
void fitTextControls(QWidget* window);
void centreOnScreen(QWidget* window);
