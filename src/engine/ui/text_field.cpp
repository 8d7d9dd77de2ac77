/*
 * Edits a text held as UTF-8, while the caret and selection count characters, so edits decode it,
 * change it and encode it again. Typing and the erasing keys go through Replace, which moves the
 * caret and then tells the handlers; SetText tells nobody. SetInBox shapes the text, fits it and
 * scrolls it to the caret, and must run before anything relies on CaretPoint or textCorner_.
 * Painting and placing the caret by pointer both start with it.
 */
#include "engine/ui/text_field.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_look.h"
#include "engine/ui/ui_system.h"

namespace qm {
namespace {

constexpr double kBlinkSeconds = 0.55;
constexpr float kCaretWidth = 1.5f;
/// How strongly the selection is tinted with the caret's colour.
constexpr float kSelectionAlpha = 0.35f;

/// Control characters have no picture, and a save file cannot hold them.
std::u32string Typeable(std::string_view text, bool multiline) {
  // Decoded first, so that the ranges below test whole characters and not bytes of UTF-8. A tab is
  // dropped, and a line break too unless the field is multiline.
  std::u32string characters = Utf8::Decode(text);
  std::erase_if(characters, [multiline](char32_t code) {
    return (code < U' ' && !(multiline && code == U'\n')) || (code >= 0x7F && code < 0xA0) || code == 0xFFFE ||
           code == 0xFFFF;
  });
  return characters;
}

}  // namespace

// The shaped text is kept with the string and the language revision it was shaped from, so that
// SetInBox can tell when to shape again.
struct TextField::Setting {
  TextLook look;
  TextLayout layout;
  std::string shaped;
  int shapedIn = -1;
};

TextField::TextField() : Image(Kind::Panel), setting_(std::make_unique<Setting>()) { blocks_ = true; }

TextField::~TextField() = default;

void TextField::Bind(Binder& bind) {
  Image::Bind(bind);
  setting_->look.Bind(bind);
  bind.Field("text", text_);
  bind.Field("textColor", setting_->look.paint.color);
  bind.TextKey("hintKey", hintKey_);
  bind.Field("hintColor", hintColor_);
  bind.Field("caretColor", caretColor_);
  bind.Field("limit", limit_);
  bind.Field("multiline", multiline_);
  bind.Field("change", change_);
  bind.Field("submit", submit_);
  bind.Field("leave", leave_);
}

void TextField::SetText(std::string_view text) {
  if (limit_ > 0) text = Utf8::Prefix(text, limit_);
  if (text_ == text) return;
  // Copied into a new string before the assignment, since SetLimit passes a view of text_ itself.
  // The caret must then move, as its old place may lie past the new end.
  text_ = std::string(text);
  MoveCaret(static_cast<int>(Utf8::Length(text_)));
}

void TextField::SetLimit(int characters) {
  limit_ = characters;
  SetText(text_);
}

bool TextField::IsFocused() const { return UiSystem::Current().FocusedField() == this; }

void TextField::Focus() {
  UiSystem::Current().SetFocus(this);
  MoveCaret(static_cast<int>(Utf8::Length(text_)));
}

void TextField::Unfocus() {
  if (IsFocused()) UiSystem::Current().SetFocus(nullptr);
}

void TextField::Type(std::string_view text) {
  SetComposition("");
  std::u32string characters = Typeable(text, multiline_);
  const auto [begin, end] = Selection();
  // The selection is about to go, so its length counts as room. With a limit of 10, 9 characters
  // and 3 of them selected, 4 fit, and a paste of 6 keeps its first 4.
  const int room = std::max(0, limit_ - static_cast<int>(Utf8::Length(text_)) + end - begin);
  if (limit_ > 0 && std::ssize(characters) > room) characters.resize(room);
  if (!characters.empty()) Replace(begin, end, characters);
}

std::string TextField::SelectedText() const {
  const auto [begin, end] = Selection();
  return Utf8::Encode(Utf8::Decode(text_).substr(begin, end - begin));
}

void TextField::PressKey(EditKey key, bool selecting) {
  // While an input method is composing, these keys are its own.
  if (!composition_.empty()) return;
  const int length = static_cast<int>(Utf8::Length(text_));
  const auto [begin, end] = Selection();
  const bool hasSelection = begin != end;
  switch (key) {
    case EditKey::Left:
      // Without `selecting`, an arrow drops the selection and lands at its near end instead of
      // stepping on from the caret.
      return MoveCaret(hasSelection && !selecting ? begin : std::max(caret_ - 1, 0), selecting);
    case EditKey::Right:
      return MoveCaret(hasSelection && !selecting ? end : std::min(caret_ + 1, length), selecting);
    case EditKey::Home:
      return MoveCaret(0, selecting);
    case EditKey::End:
      return MoveCaret(length, selecting);
    case EditKey::SelectAll:
      // Puts the fixed end of the selection at the start, from where the next move stretches it to
      // the end.
      MoveCaret(0);
      return MoveCaret(length, true);
    case EditKey::Cut:
      if (hasSelection) Replace(begin, end, U"");
      return;
    case EditKey::Backspace:
      // With nothing selected, begin and end both equal the caret, so this erases the one
      // character before it.
      if (hasSelection || caret_ > 0) Replace(hasSelection ? begin : caret_ - 1, end, U"");
      return;
    case EditKey::Delete:
      if (hasSelection || caret_ < length) Replace(begin, hasSelection ? end : caret_ + 1, U"");
      return;
    case EditKey::Submit:
      if (multiline_) return Type("\n");
      // Focus is given up first, so a submit handler that focuses a field is not undone here.
      Unfocus();
      if (submit_) Guarded(submit_);
      return;
    case EditKey::Cancel:
      return Unfocus();
  }
}

void TextField::OnFrame() {
  // Lit for 0.55 seconds, then dark for as long, counted from the caret's last move, so it stays
  // lit while keys keep coming. After 1.3 seconds the remainder is 0.2, which is lit again.
  const bool lit = IsFocused() && std::fmod(Time::Realtime() - caretMovedAt_, 2 * kBlinkSeconds) < kBlinkSeconds;
  Change(caretLit_, lit, ViewChanges::paint);
}

void TextField::Paint(Brush& brush) {
  Image::Paint(brush);
  if (IsFocused()) brush.StrokeRounded(LocalRect(), Radius(), kCaretWidth, caretColor_);
  SetInBox();

  TextPaint paint = setting_->look.paint;
  if (text_.empty() && composition_.empty()) paint.color = hintColor_;
  // SetInBox has already worked the alignment into textCorner_; aligning again would part the
  // letters from the caret.
  paint.alignment = Vec2(0);
  // Wider than the box by one caret, because a caret scrolled to the far edge starts right on it.
  const Rect outerClip = brush.ClipTo(PaddedRect().Grown(kCaretWidth));
  // Goes under the letters. It is left out during composition, when the composed letters shift the
  // indexes of those after the caret.
  if (IsFocused() && composition_.empty()) PaintSelection(brush);
  brush.Text(setting_->layout, Rect::At(textCorner_, setting_->layout.Size()), paint);
  const Vec2 caret = textCorner_ + CaretPoint(caret_ + static_cast<int>(Utf8::Length(composition_)));
  if (caretLit_) brush.FillRounded(Rect::At(caret, {kCaretWidth, LineHeight()}), 0, caretColor_);
  brush.RestoreClip(outerClip);
}

void TextField::PaintSelection(Brush& brush) const {
  const auto [begin, end] = Selection();
  const std::vector<TextLayout::Letter>& letters = setting_->layout.Letters();
  Color tint = caretColor_;
  tint.a *= kSelectionAlpha;
  for (int letter = begin; letter < std::min<int>(end, std::ssize(letters)); ++letter) {
    const Vec2 corner = textCorner_ + CaretPoint(letter);
    brush.FillRounded(Rect::At(corner, {letters[letter].advance, LineHeight()}), 0, tint);
  }
}

// One line high however much is typed, so the field does not ask for more room as its text grows.
float TextField::ContentHeight(float) { return LineHeight(); }

void TextField::SetComposition(std::string_view text) { Change(composition_, std::string(text), ViewChanges::paint); }

void TextField::PlaceCaret(Vec2 point) {
  // Composed letters would shift the places after the caret, so they go before the text is laid
  // out and measured.
  SetComposition("");
  SetInBox();
  int nearest = 0;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (int position = 0, length = static_cast<int>(Utf8::Length(text_)); position <= length; ++position) {
    const Vec2 away = glm::abs(textCorner_ + CaretPoint(position) + Vec2(0, LineHeight() / 2) - point);
    // The nearest line counts before the nearest place in a line.
    const float distance = away.y * 1000 + away.x;
    if (distance < nearestDistance) nearest = position;
    nearestDistance = std::min(distance, nearestDistance);
  }
  MoveCaret(nearest);
}

void TextField::LoseFocus() {
  composition_.clear();
  caretLit_ = false;
  Count(ViewChanges::paint);
  if (leave_) Guarded(leave_);
}

void TextField::Replace(int begin, int end, std::u32string_view characters) {
  text_ = Utf8::Encode(Utf8::Decode(text_).replace(begin, end - begin, characters));
  // The text and caret are settled before the handlers run, so these may read the field or set its
  // text.
  MoveCaret(begin + static_cast<int>(characters.size()));
  if (change_) Guarded(change_);
  Guarded([this] { changed.Raise(); });
}

void TextField::MoveCaret(int position, bool selecting) {
  // Not clamped here: callers pass a place from 0 to the text's length.
  caret_ = position;
  if (!selecting) selectionStart_ = position;
  caretMovedAt_ = Time::Realtime();
  Count(ViewChanges::paint);
}

void TextField::SetInBox() {
  const std::string_view before = Utf8::Prefix(text_, caret_);
  // Text and composition are escaped so that typed tags show as they are; the hint below is not,
  // so it may use rich text.
  std::string shown = EscapeRichText(before) + "<i>" + EscapeRichText(composition_) + "</i>" +
                      EscapeRichText(std::string_view(text_).substr(before.size()));
  if (text_.empty() && composition_.empty() && !hintKey_.empty() && !IsFocused()) shown = Localize(hintKey_);
  if (setting_->shaped != shown || setting_->shapedIn != LanguageRevision()) {
    setting_->look.Shape(shown, GetScene().Library(), setting_->layout);
    setting_->shaped = std::move(shown);
    setting_->shapedIn = LanguageRevision();
  }

  const Rect box = PaddedRect();
  // Done on each call, even when the text is unchanged, because the box may have changed size.
  setting_->layout.Fit({.width = multiline_ ? box.Size().x : TextBox::kEndless});
  const Vec2 caret = IsFocused() ? CaretPoint(caret_ + static_cast<int>(Utf8::Length(composition_))) : Vec2(0);
  const Vec2 caretEnd = caret + Vec2(0, LineHeight());
  const Vec2 spare = box.Size() - glm::max(setting_->layout.Size(), caretEnd);
  // In a box 100 wide with text 250 wide, a caret at 180 scrolls to 80, and going back to 50
  // scrolls to 50. The last bound, 150 here, pulls the text back when it gets shorter. Without
  // focus the caret counts as 0, which returns the text to its start.
  scroll_ = glm::min(glm::min(glm::max(scroll_, caretEnd - box.Size()), caret), glm::max(-spare, 0.0f));
  textCorner_ = box.min - scroll_;
  if (!multiline_) textCorner_ += Vec2(std::max(spare.x, 0.0f) * rules_.align.value_or(0), spare.y / 2);
}

Vec2 TextField::CaretPoint(int position) const {
  const TextLayout& layout = setting_->layout;
  if (position == 0 || layout.Lines().empty()) return Vec2(0);
  position = std::min<int>(position, layout.Letters().size());
  // After a final line break the caret stands at the left, below the lines laid out so far.
  if (position == std::ssize(layout.Letters()) && layout.Letters().back().style.code == U'\n')
    return {0, layout.Size().y};

  // Finds the last line that begins at or before the position. With lines beginning at 0, 5 and 9,
  // position 5 is the start of the second line, not the end of the first.
  const auto line = std::ranges::upper_bound(layout.Lines(), position, {}, &TextLayout::Line::begin) - 1;
  Vec2 point(0, line->top);
  for (int i = line->begin; i < position; ++i) point.x += layout.Letters()[i].advance;
  return point;
}

float TextField::LineHeight() const { return setting_->look.style.size * setting_->look.style.lineHeight; }

}  // namespace qm
