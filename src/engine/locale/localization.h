#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/culture.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/core/strings.h"

namespace qm {

/// A language the game is written in: the name that saves and menus use, and its folder under content/text/.
struct Language {
  std::string_view name;
  std::string_view folder;

  static constexpr std::string_view kEnglish = "English";
  static constexpr std::string_view kJapanese = "Japanese";
  static constexpr std::string_view kChineseSimplified = "Chinese (Simplified)";
  static constexpr std::string_view kChineseTraditional = "Chinese (Traditional)";
  static constexpr std::string_view kPortuguese = "Portuguese (Brazilian)";
};

inline constexpr std::array<Language, 5> kLanguages{{
    {Language::kEnglish, "english"},
    {Language::kJapanese, "japanese"},
    {Language::kChineseSimplified, "chinese-simplified"},
    {Language::kChineseTraditional, "chinese-traditional"},
    {Language::kPortuguese, "portuguese-brazilian"},
}};

/// The texts of the game by key, in the current language. A missing translation falls back to English, then to the
/// key itself, with one warning for each key.
class Localization : public Service<Localization> {
 public:
  using Table = StringMap<std::string>;

  /// `folder` holds one subfolder of TOML files for each language. An empty path means no tables at all: every key
  /// then stands for itself, without a warning.
  explicit Localization(std::filesystem::path folder);

  static bool IsLanguage(std::string_view name);
  /// Reads a language's texts ahead of their first use, on another thread than the game's, which then finds them
  /// read, or waits for them. A broken file is left to the game's own reading, which reports it.
  static void ReadAhead(const std::filesystem::path& folder, std::string_view language);

  const std::string& CurrentLanguage() const { return language_; }
  /// How the current language writes numbers, dates and times on screen (`Culture::Shown`).
  const Culture& CurrentCulture() const { return *culture_; }
  /// Raises `changed`, even for the language already current. Throws on a name outside `kLanguages`.
  void SetLanguage(std::string_view name);

  /// Rises with every `SetLanguage`, for caches of shaped text.
  int Revision() const { return revision_; }

  /// Whether the current language or English has the key.
  bool HasKey(std::string_view key) const;
  std::string Text(std::string_view key);

  /// Gives `key` this text in every language, ahead of the tables.
  void Override(std::string_view key, std::string_view text);

  /// Every text of a language, read on first use. Throws when a file is broken or a key stands twice.
  const Table& TableOf(std::string_view language) const;

  Signal<> changed;

 private:
  const std::string* Find(std::string_view language, std::string_view key) const;

  std::filesystem::path folder_;
  std::string language_{Language::kEnglish};
  const Culture* culture_ = &Culture::EnglishUS();
  int revision_ = 0;
  Table overrides_;
  std::set<std::string> reported_;
  mutable std::array<const Table*, kLanguages.size()> tables_{};
};

/// Placeholder names, without their braces, and what takes their place.
using Placeholders = std::initializer_list<std::pair<std::string_view, std::string_view>>;

/// Fills each "{name}" in one pass, so a brace in a player's name is never taken for a placeholder. Placeholders that
/// are not listed stay as they are.
std::string FillPlaceholders(std::string_view text, Placeholders values);

std::string Localize(std::string_view key);
std::string Localize(std::string_view key, Placeholders values);

/// A name as it stands inside a sentence: the text of `key` + "InSentence" where there is one, which in a language
/// such as Portuguese brings the name's article ("a Sede"), else the name itself.
std::string LocalizeInSentence(std::string_view key);

/// A label followed by its value, such as "Tier: 3". A label that ends in a full-width colon, as Chinese and Japanese
/// write it, already holds its gap, so no space follows it. Closing rich-text tags at the label's end are looked past.
std::string Labelled(std::string_view label, std::string_view value);

/// Two phrases with a blank between them, which Chinese and Japanese leave out after their own letters and marks, as
/// they put no blank between words or sentences. Closing rich-text tags at the first one's end are looked past.
std::string Joined(std::string_view first, std::string_view second);

}  // namespace qm
