/// Every language tells all that English does, and can be drawn. A key that stands twice fails the reading itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/platform/content_folders.h"
#include "engine/render/art.h"
#include "guild/guild_manager.h"
#include "save/document_limits.h"

namespace qm {
namespace {

/// The {placeholders} and <tags> of a text, in no order: a translation may move them about.
std::multiset<std::string_view> MarkupOf(std::string_view text) {
  // The views point into the caller's text, which must outlive the result. A multiset keeps
  // repeats, so a translation that uses {x} once where English uses it twice does not match.
  std::multiset<std::string_view> markup;
  // "<b>{x}</b>" gives "<b>", "{x}" and "</b>". The search resumes one character after each
  // opening, not after its close, so a placeholder inside a tag is collected too. An opening that
  // is never closed adds nothing.
  for (std::size_t open = 0; (open = text.find_first_of("{<", open)) != std::string_view::npos; ++open) {
    const std::size_t close = text.find(text[open] == '{' ? '}' : '>', open);
    if (close != std::string_view::npos) markup.insert(text.substr(open, close + 1 - open));
  }
  return markup;
}

// Characters shared by Chinese and Japanese can need different glyphs for the same code point, so
// the font lookup must know the language. Any language other than the two Chinese ones, English
// included, gets the Japanese form.
HanForm HanFormOf(std::string_view language) {
  if (language == Language::kChineseSimplified) return HanForm::Simplified;
  return language == Language::kChineseTraditional ? HanForm::Traditional : HanForm::Japanese;
}

class LanguageContent : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the texts are read from the folder again
  // every time.
  Localization texts{ContentFolder() / "text"};
};

TEST_F(LanguageContent, EveryLanguageHasTheEnglishKeysWithTheirPlaceholdersAndTags) {
  const Localization::Table& english = texts.TableOf(Language::kEnglish);
  // Without this, an empty English table would let the loop over its keys pass with nothing
  // compared.
  ASSERT_FALSE(english.empty());
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.folder);
    const Localization::Table& table = texts.TableOf(language.name);
    std::set<std::string_view> untranslated;
    for (const auto& [key, original] : english) {
      const auto found = table.find(key);
      // An empty translation counts as missing only where the English text is not empty itself.
      // Missing keys are gathered and reported in one failure per language.
      if (found == table.end() || (found->second.empty() && !original.empty())) {
        untranslated.insert(key);
      } else {
        EXPECT_EQ(MarkupOf(found->second), MarkupOf(original)) << key;
      }
    }
    EXPECT_TRUE(untranslated.empty()) << untranslated.size() << " missing: " << testing::PrintToString(untranslated);
    for (const auto& [key, text] : table) EXPECT_TRUE(english.contains(key)) << key << " is not an English key";
  }
}

TEST_F(LanguageContent, TheNamesDrawnAtRandomFitTheFieldsThatTheyAreTypedIn) {
  const std::regex randomName("Random(\\w+)Name[0-9]+");
  for (const Language& language : kLanguages) {
    int names = 0;
    for (const auto& [key, text] : texts.TableOf(language.name)) {
      std::smatch kind;
      // The whole key must match. "RandomGuildName12" does, and leaves "Guild" in kind[1]; any
      // other word there is held to the character name limit.
      if (!std::regex_match(key, kind, randomName)) continue;
      ++names;
      const bool guild = kind[1] == "Guild";
      EXPECT_LE(Utf8::Length(text), guild ? DocumentLimits::kLongestGuildName : DocumentLimits::kLongestCharacterName)
          << language.folder << " " << key << ": " << text;
    }
    // Guild and character names are counted together, so the total must exceed the number of guild
    // names alone. It also fails if the pattern no longer matches any key.
    EXPECT_GT(names, GuildManager::kRandomGuildNameCount) << language.folder;
  }
}

TEST_F(LanguageContent, AMonsterNameThatBeginsWithAnArticleHasItInLowerCaseInsideASentence) {
  // The space after each article matters: "The " does not match a name such as "Theron".
  const struct {
    std::string_view language;
    std::vector<std::string_view> articles;
  } cases[] = {{Language::kEnglish, {"The "}}, {Language::kPortuguese, {"O ", "A ", "Os ", "As "}}};
  for (const auto& [language, articles] : cases) {
    const Localization::Table& table = texts.TableOf(language);
    int named = 0;
    for (const auto& [key, name] : table) {
      // The sentence forms are skipped as starting points, or each would be asked for a sentence
      // form of its own.
      if (!key.starts_with("RaceName") || key.ends_with("InSentence")) continue;
      if (std::ranges::none_of(articles, [&](std::string_view article) { return name.starts_with(article); })) continue;
      ++named;
      const auto inSentence = table.find(key + "InSentence");
      ASSERT_NE(inSentence, table.end()) << language << " " << key;
      // Only the first letter changes: "The Wolf" must become "the Wolf". The name cannot be empty
      // here, as it has begun with an article.
      EXPECT_EQ(inSentence->second, static_cast<char>(std::tolower(name[0])) + name.substr(1))
          << language << " " << key;
    }
    EXPECT_GT(named, 0) << language;
  }
}

TEST_F(LanguageContent, ChineseAndJapaneseWriteTheirUnitOfSecondsRightAfterTheFigure) {
  // The spaces are alternatives in a group, not a bracketed set, because the pattern works on
  // single bytes and the two wide ones take several in UTF-8. The brace catches a figure still to
  // be filled in: "{x} 秒" is found, "{x}秒" is not.
  const std::regex apart("[0-9}]( |\u00A0|\u3000)+秒");
  for (const std::string_view language :
       {Language::kJapanese, Language::kChineseSimplified, Language::kChineseTraditional}) {
    for (const auto& [key, text] : texts.TableOf(language)) {
      EXPECT_FALSE(std::regex_search(text, apart)) << language << " " << key << ": " << text;
    }
    EXPECT_EQ(FillPlaceholders(texts.TableOf(language).at("DungeonLogSeconds"), {{"x", "9.3"}}), "9.3秒") << language;
  }
}

TEST_F(LanguageContent, TheFontsHaveEveryCharacterOfEveryText) {
  for (const Language& language : kLanguages) {
    // A line break needs no glyph, so it starts out as seen. The set is renewed for each language,
    // because the same character may need another Han form there.
    std::set<char32_t> seen{U'\n'};
    for (const auto& [key, text] : texts.TableOf(language.name)) {
      for (const char32_t character : Utf8::Decode(text)) {
        if (!seen.insert(character).second) continue;
        for (const Typeface typeface : {Typeface::Body, Typeface::Bold, Typeface::Heading}) {
          EXPECT_NE(Art::Get().fonts.Find(character, typeface, false, HanFormOf(language.name)).index, 0u)
              << language.folder << ", " << key << ": " << Utf8::Encode({&character, 1});
        }
      }
    }
  }
}

}  // namespace
}  // namespace qm
