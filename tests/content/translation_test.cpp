/*
 * Checks the text tables of the game's languages against the English one, and their characters
 * against the fonts. Both tests load the tables from the content folder and walk kLanguages. One
 * compares keys and marks in both directions, and the other asks for a glyph for each decoded
 * character.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/platform/content_folders.h"
#include "engine/render/art.h"

namespace qm {
namespace {

/// Every "{placeholder}" and "<tag>", in no particular order, since a translation may move them.
std::multiset<std::string> MarksOf(const std::string& text) {
  std::multiset<std::string> marks;
  for (size_t open = text.find_first_of("{<"); open != std::string::npos; open = text.find_first_of("{<", open + 1)) {
    const size_t close = text.find(text[open] == '{' ? '}' : '>', open);
    // An unclosed mark takes the rest of the text, so "{i" differs from "{i}". The search resumes
    // one character after the opening, which also finds a mark inside another.
    marks.insert(text.substr(open, close == std::string::npos ? close : close - open + 1));
  }
  return marks;
}

TEST(Translations, HaveTheKeysPlaceholdersAndTagsOfTheEnglish) {
  const Localization texts(ContentFolder() / "text");
  const Localization::Table& english = texts.TableOf(Language::kEnglish);
  // With an empty English table the search for untranslated keys would pass without comparing
  // anything.
  ASSERT_FALSE(english.empty());
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    const Localization::Table& translated = texts.TableOf(language.name);
    for (const auto& [key, text] : english) EXPECT_TRUE(translated.contains(key)) << key << " is not translated";
    for (const auto& [key, text] : translated) {
      const auto original = english.find(key);
      if (original == english.end()) {
        ADD_FAILURE() << key << " is not an English key";
        continue;
      }
      EXPECT_EQ(MarksOf(text), MarksOf(original->second)) << key;
    }
  }
}

TEST(Translations, UseOnlyCharactersThatTheFontsCanDraw) {
  const Localization texts(ContentFolder() / "text");
  FontLibrary& fonts = Art::Get().fonts;
  for (const Language& language : kLanguages) {
    // Languages other than the two Chinese ones take the Japanese forms.
    const HanForm form = language.name == Language::kChineseSimplified    ? HanForm::Simplified
                         : language.name == Language::kChineseTraditional ? HanForm::Traditional
                                                                          : HanForm::Japanese;
    for (const auto& [key, text] : texts.TableOf(language.name)) {
      for (const char32_t character : Utf8::Decode(text)) {
        if (character == '\n') continue;
        EXPECT_NE(fonts.Find(character, Typeface::Body, false, form).index, 0u) << key << " in " << language.name;
      }
    }
  }
}

}  // namespace
}  // namespace qm
