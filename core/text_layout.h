#pragma once

#include <string>

namespace tq {

/// Lines a label's word-wrapped text takes as the window draws it: DejaVu Sans (bold or not) at
/// `fontSize` points, in a label `width` twips wide (its caption keeps 30 twips from each side).
int WrappedLineCount(const std::string& text, int width, int fontSize, bool bold);
/// The height in twips of those lines: what a label needs to show all of its text.
int WrappedTextHeight(const std::string& text, int width, int fontSize, bool bold);

}  // namespace tq
