/*
 * Holds the look that text shares and turns rich text into a shaped layout for the current
 * language. The attributes read by Bind fill the style and the paint; Shape adds what depends on
 * the language and looks up colour names in the theme. A layout is not reshaped by itself when the
 * language changes, so its holder compares LanguageRevision and calls Shape again.
 */
#include "engine/ui/text_look.h"

#include "engine/locale/localization.h"
#include "engine/render/art.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/layout/layout_rules.h"

namespace qm {
namespace {

HanForm CurrentHanForm() {
  const std::string& language = Localization::Current().CurrentLanguage();
  if (language == Language::kChineseSimplified) return HanForm::Simplified;
  // Any language but the two Chinese ones, English included, gets the Japanese forms.
  return language == Language::kChineseTraditional ? HanForm::Traditional : HanForm::Japanese;
}

/// Tells the line breaker the rules of the language.
std::string_view CurrentLanguageTag() {
  static constexpr std::pair<std::string_view, std::string_view> kTags[] = {
      {Language::kJapanese, "ja"},
      {Language::kChineseSimplified, "zh-Hans"},
      {Language::kChineseTraditional, "zh-Hant"},
      {Language::kPortuguese, "pt-BR"},
  };
  const std::string& language = Localization::Current().CurrentLanguage();
  for (const auto& [name, tag] : kTags) {
    if (name == language) return tag;
  }
  // Languages missing from the table are broken into lines as English.
  return "en";
}

bool UsesHan() {
  const std::string& language = Localization::Current().CurrentLanguage();
  return language == Language::kJapanese || language == Language::kChineseSimplified ||
         language == Language::kChineseTraditional;
}

/// The theme's "text-red" is a red that reads well on a panel, which its plain "red", made for buttons, does not.
std::optional<Color> TextColorNamed(const SceneLibrary& theme, std::string_view name) {
  // For "red" this tries "text-red" and then "red"; the result is empty when the theme has
  // neither.
  const std::optional<Color> tint = theme.FindColor(Concat("text-", name));
  return tint ? tint : theme.FindColor(name);
}

}  // namespace

void TextLook::Bind(Binder& bind) {
  bind.Field("font", style.typeface);
  bind.Field("fontSize", style.size);
  bind.Field("italic", style.italic);
  bind.Field("lineHeight", style.lineHeight);
  bind.Field("tagScale", style.tagScale);
  bind.Field("outline", paint.outline);
  bind.Field("outlineColor", paint.outlineColor);
  bind.Parsed("valign", [this](std::string_view text) { paint.alignment.y = ParseAlignment(text); });
}

void TextLook::Shape(std::string_view richText, const SceneLibrary& theme, TextLayout& layout) const {
  const auto colorNamed = [&theme](std::string_view name) { return TextColorNamed(theme, name); };
  // A copy, so that the bound style stays free of language and one look serves them all.
  TextStyle regional = style;
  regional.hanForm = CurrentHanForm();
  regional.hanPunctuation = UsesHan();
  regional.language = CurrentLanguageTag();
  layout.Shape(ParseRichText(richText, colorNamed), regional, Art::Get().fonts);
}

int LanguageRevision() { return Localization::Current().Revision(); }

}  // namespace qm
