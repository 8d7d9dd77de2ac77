#pragma once

#include "engine/render/brush.h"
#include "engine/render/text/text_layout.h"

namespace qm {

class Binder;
class SceneLibrary;

/// How a label or a text field sets and paints its text.
struct TextLook {
  TextStyle style;
  TextPaint paint;

  /// Everything but the colour, which each widget names in its own way.
  void Bind(Binder& bind);

  /// Shapes rich text for the current language.
  void Shape(std::string_view richText, const SceneLibrary& theme, TextLayout& layout) const;
};

/// Rises when the language changes, and with it the keyed texts and the form of Han characters.
int LanguageRevision();

}  // namespace qm
