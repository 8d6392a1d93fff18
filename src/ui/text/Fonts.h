#pragma once

#include <QFont>

namespace Fonts {

/// Makes Zib's lettering the application font. Call it before the first scene loads.
void install();

/// The lettering of the screens, for text painted with a QPainter.
QFont text(int pixelSize);

/// Colour emoji only.
QFont emoji(int pixelSize);

} // namespace Fonts
