/*
 * Finds texts by key in the current language, then in English, and gives back the key itself when
 * both lack it. A language's folder is read at first use into a table that the whole process
 * shares; a `Localization` keeps pointers to such tables and searches its own overrides before
 * them. The free functions at the end use the current `Localization` and join texts so that blanks
 * and placeholders come out right in each script.
 */
#include "engine/locale/localization.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/data/data_value.h"

namespace qm {
namespace {

/// The text without the closing rich-text tags at its end.
std::string_view WithoutClosingTags(std::string_view text) {
  while (text.ends_with('>')) {
    const std::size_t open = text.rfind("</");
    // The last closing tag must end exactly at the end of the text; otherwise the final bracket
    // belongs to something else and stays.
    if (open == std::string_view::npos || text.find('>', open) != text.size() - 1) break;
    text = text.substr(0, open);
  }
  return text;
}

/// Chinese and Japanese letters and marks, full-width forms among them, which need no blank between words.
bool IsWrittenWithoutBlanks(char32_t letter) {
  // Hangul syllables start at U+AC00, outside these ranges, so Korean words keep their blanks.
  return (letter >= 0x2E80 && letter <= 0x9FFF) || (letter >= 0xF900 && letter <= 0xFAFF) ||
         (letter >= 0xFF00 && letter <= 0xFFEF);
}

// Japanese and Chinese readers keep the point and the comma of English but read a 24-hour clock and put the year
// first; Brazilian readers write 3,7 and 1.234.567, the day first and a 24-hour clock.
constexpr Culture kEastAsian{".", ",", Culture::DateOrder::YearMonthDay, '/', true};
// The order is that of `kLanguages`, as one index serves both. The assertion checks only places 0
// and 4.
constexpr Culture kCultures[kLanguages.size()] = {
    {}, kEastAsian, kEastAsian, kEastAsian, {",", ".", Culture::DateOrder::DayMonthYear, '/', true},
};
static_assert(kLanguages[0].name == Language::kEnglish && kLanguages[4].name == Language::kPortuguese);

std::size_t LanguageIndex(std::string_view name) {
  const auto found = std::ranges::find(kLanguages, name, &Language::name);
  if (found == kLanguages.end()) throw Error("no language '{}'", name);
  return found - kLanguages.begin();
}

Localization::Table ReadLanguageFolder(const std::filesystem::path& folder) {
  // A missing folder is an empty table, not an error, so its texts fall back to English.
  if (!std::filesystem::is_directory(folder)) return {};
  Localization::Table table;
  StringMap<std::string> origins;
  for (const auto& file : ContentFiles(folder, ".toml")) {
    for (const DataValue& line : ReadTextTable(file)) {
      // A key that is already there keeps its first origin, so the error can name both places,
      // even in different files.
      const auto [origin, isNew] = origins.emplace(line.key, line.Where());
      if (!isNew) line.Fail(fmt::format("this text is already at {}", origin->second));
      table.emplace(line.key, line.text);
    }
  }
  return table;
}

/// Content does not change under a running process, so each folder is read once however many games are started,
/// whichever thread reads it first.
const Localization::Table& SharedLanguageTable(const std::filesystem::path& folder) {
  static std::mutex reading;
  static std::map<std::filesystem::path, Localization::Table> tables;
  // The lock is held while reading, so a second thread that wants the same folder waits for the
  // finished table.
  const std::scoped_lock lock(reading);
  auto found = tables.find(folder);
  // A read that throws stores nothing, and the next call tries again. References stay valid as
  // folders are added, since a map does not move its entries.
  if (found == tables.end()) found = tables.emplace(folder, ReadLanguageFolder(folder)).first;
  return found->second;
}

}  // namespace

Localization::Localization(std::filesystem::path folder) : folder_(std::move(folder)) {}

void Localization::ReadAhead(const std::filesystem::path& folder, std::string_view language) {
  try {
    SharedLanguageTable(folder / kLanguages[LanguageIndex(language)].folder);
  } catch (const Error&) {
    // Read again where it is wanted, the same error stops the game with its file and line.
  }
}

bool Localization::IsLanguage(std::string_view name) {
  return std::ranges::find(kLanguages, name, &Language::name) != kLanguages.end();
}

void Localization::SetLanguage(std::string_view name) {
  // An unknown name throws here, before anything has changed.
  const std::size_t index = LanguageIndex(name);
  language_ = kLanguages[index].name;
  culture_ = &kCultures[index];
  ++revision_;
  // This comes last, so receivers find the new language, culture and revision in place.
  changed.Raise();
}

bool Localization::HasKey(std::string_view key) const { return Find(language_, key) || Find(Language::kEnglish, key); }

std::string Localization::Text(std::string_view key) {
  if (const std::string* text = Find(language_, key)) return *text;
  // The insertion succeeds once for each language and key, so a text asked for every frame is
  // reported only once. Without a folder nothing is reported.
  if (!folder_.empty() && reported_.insert(fmt::format("{}/{}", language_, key)).second) {
    Log::Warning("no text '{}' in {}", key, language_);
  }
  const std::string* english = Find(Language::kEnglish, key);
  return english ? *english : std::string(key);
}

void Localization::Override(std::string_view key, std::string_view text) { overrides_[std::string(key)] = text; }

const Localization::Table& Localization::TableOf(std::string_view language) const {
  static const Table kNoTexts;
  const std::size_t index = LanguageIndex(language);
  // The pointer is kept for each language, so later lookups skip the shared lock.
  if (!tables_[index]) {
    tables_[index] = folder_.empty() ? &kNoTexts : &SharedLanguageTable(folder_ / kLanguages[index].folder);
  }
  return *tables_[index];
}

const std::string* Localization::Find(std::string_view language, std::string_view key) const {
  // An override wins in whichever language is asked for. The language's table is fetched even
  // then, so an unknown language still throws.
  for (const Table* table : {&overrides_, &TableOf(language)}) {
    if (const auto found = table->find(key); found != table->end()) return &found->second;
  }
  return nullptr;
}

std::string FillPlaceholders(std::string_view text, Placeholders values) {
  std::string filled;
  for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
    filled += text.substr(0, open);
    text.remove_prefix(open + 1);
    const std::size_t close = text.find('}');
    const auto value = std::ranges::find(values, text.substr(0, close), &Placeholders::value_type::first);
    if (close == std::string_view::npos || value == values.end()) {
      // An unknown or unclosed placeholder stays as text, and the search goes on just behind its
      // brace: in "{a {name}" the name is still filled in.
      filled += '{';
    } else {
      // The value goes straight to the result and is not searched, so braces inside it are left
      // alone.
      filled += value->second;
      text.remove_prefix(close + 1);
    }
  }
  return filled += text;
}

std::string LocalizeInSentence(std::string_view key) {
  const std::string inSentence = Concat(key, "InSentence");
  // Asking `HasKey` first avoids a warning for the many keys that need no such variant.
  return Localize(Localization::Current().HasKey(inSentence) ? std::string_view(inSentence) : key);
}

std::string Labelled(std::string_view label, std::string_view value) {
  // U+FF1A is the full-width colon, whose own width already leaves a gap.
  return Concat(label, WithoutClosingTags(label).ends_with("\uFF1A") ? "" : " ", value);
}

std::string Joined(std::string_view first, std::string_view second) {
  const std::string_view visible = WithoutClosingTags(first);
  // Cutting the text without its last letter off the front leaves that letter, however many bytes
  // it has. An empty text leaves nothing to decode, hence the test below.
  const std::string_view last = visible.substr(Utf8::WithoutLast(visible).size());
  std::size_t offset = 0;
  return Concat(first, !last.empty() && IsWrittenWithoutBlanks(Utf8::Next(last, offset)) ? "" : " ", second);
}

std::string Localize(std::string_view key) { return Localization::Current().Text(key); }

// The values go in after the lookup, so each language can put its placeholders in its own order.
std::string Localize(std::string_view key, Placeholders values) { return FillPlaceholders(Localize(key), values); }

}  // namespace qm
