#pragma once

#include <QString>

class PreviewPlugin;

// The preview's window, its pictures and their network access are a module of their own
// (preview.so), loaded the first time the seller opens the preview. A program that never shows
// the preview never maps Qt Network nor the preview's code, so start-up stays as quick and as
// small as without it.
//
// The module lies at the same place relative to the program in the build tree and when
// installed: "<program's folder>/../lib/plakaro" with the usual install folders.
QString standardPreviewModuleFolder();

// The module's entry point, from "preview.so" in FOLDER; loaded once and kept for the rest of the
// run. Throws AppError naming the file and what went wrong when it cannot be loaded.
PreviewPlugin& loadPreviewPlugin(const QString& folder);
