#include "engine/ui/ui_inspector.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/locale/localization.h"
#include "engine/render/text/line_rules.h"
#include "engine/render/text/text_layout.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_system.h"

namespace qm {
namespace {

using Placed = WidgetTree::Placed;

Rect BoxOf(const Placed& placed) { return placed.toScreen.Bounds({Vec2(0), placed.widget->Size()}); }

std::vector<Placed> SeenWidgets() {
  std::vector<Placed> seen = UiSystem::Current().Tree().PlacedWidgets();
  std::erase_if(
      seen, [](const Placed& placed) { return placed.isOverlay || placed.alpha <= 0 || !placed.widget->IsEnabled(); });
  return seen;
}

bool Reaches(Vec2 pixel, Object& object) {
  Object* target = UiSystem::Current().HitTest(pixel);
  if (!target) return false;
  if (object.Get<Button>()) {
    const Widget* front = UiSystem::Current().Tree().WidgetAt(pixel);
    return target == &object || (front->Owner().IsInside(object) && !object.Require<Button>().TakesPresses());
  }
  return target->IsInside(object) || (object.IsInside(*target) && target->Get<Button>());
}

bool HasPlaceholder(std::string_view text) {
  for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    std::size_t end = open + 1;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
    if (end > open + 1 && end < text.size() && text[end] == '}') return true;
  }
  return false;
}

/// Keys are several capitalised words run together; a lone word that happens to be a key is just a word.
bool IsRawKey(const std::string& text) {
  const auto isCapital = [](unsigned char letter) { return std::isupper(letter) != 0; };
  return std::ranges::count_if(text, isCapital) > 1 && Localization::Current().HasKey(text) && Localize(text) != text;
}

/// Whether it may run off the screen by design: it scrolls, is clipped, or is moved about.
bool MayLeaveScreen(const Placed& placed) {
  for (Object* object = &placed.widget->Owner(); object; object = object->Parent()) {
    const Widget* widget = object->Get<Widget>();
    if (widget && (widget->Clips() || widget->IsMoved() || Vec2(object->Position()) != Vec2(0))) return true;
  }
  return false;
}

/// Where wrapping broke a line against the rules of the text's language, or in a way that a reader takes for a word
/// broken apart.
void AddLineBreakFaults(const TextLayout& layout, std::vector<std::string_view>& faults) {
  const auto& letters = layout.Letters();
  const auto& lines = layout.Lines();
  const auto firstShown = [&](const TextLayout::Line& line) {
    int i = line.begin;
    while (i < line.end && letters[i].isBlank) ++i;
    return i < line.end ? letters[i].style.code : U' ';
  };
  const auto lastShown = [&](const TextLayout::Line& line) {
    return line.end > line.begin ? letters[line.end - 1].style.code : U' ';
  };
  const auto isDigit = [](char32_t code) { return code >= U'0' && code <= U'9'; };
  bool startsBadly = false, endsBadly = false, leavesOne = false, splitsCounter = false, splitsKatakana = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextLayout::Line& line = lines[i];
    const bool wrapsBefore = i > 0 && layout.IsWrapAt(line.begin);
    const bool wrapsAfter = i + 1 < lines.size() && layout.IsWrapAt(lines[i + 1].begin);
    const auto characters =
        std::count_if(letters.begin() + line.begin, letters.begin() + line.end,
                      [](const auto& letter) { return LineRules::CountsAsCharacter(letter.style.code); });
    leavesOne |= (wrapsBefore || wrapsAfter) && characters == 1;
    if (!wrapsAfter) continue;
    const char32_t last = lastShown(line);
    const char32_t next = firstShown(lines[i + 1]);
    startsBadly |= !LineRules::MayStartLine(next, layout.Style().language);
    endsBadly |= !LineRules::MayEndLine(last);
    splitsCounter |= last == U'/' || next == U'/' || (isDigit(last) && isDigit(next));
    const bool isMarked = letters[lines[i + 1].begin - 1].style.code == LineRules::kBreakMark;
    splitsKatakana |= LineRules::IsKatakana(last) && LineRules::IsKatakana(next) && !isMarked;
  }
  if (startsBadly) faults.push_back("starts a line with a character that may not start one");
  if (endsBadly) faults.push_back("ends a line with opening punctuation");
  if (leavesOne) faults.push_back("leaves one character alone on a line");
  if (splitsCounter) faults.push_back("splits a counter or a number across lines");
  if (splitsKatakana) faults.push_back("splits a katakana word across lines");
}

/// A figure and its unit that the text joins with a no-break space, as in "5851 EP" or "Lv 51", read as one word: no
/// line may part them, nor cut them short, even in a text whose design lets it be cut.
void AddUnitFaults(const TextLayout& layout, std::vector<std::string_view>& faults) {
  const auto& letters = layout.Letters();
  const auto joins = [](char32_t code) { return code == 0xA0 || code == 0x202F || code == 0x2060; };
  // Each letter's word, counting a join as part of it; -1 for a blank, and for a word that no join holds together.
  std::vector<int> joined(letters.size(), -1);
  for (std::size_t begin = 0; begin < letters.size();) {
    std::size_t end = begin;
    bool holdsJoin = false;
    while (end < letters.size() && (!letters[end].isBlank || joins(letters[end].style.code))) {
      holdsJoin |= joins(letters[end].style.code) && end > begin;
      ++end;
    }
    if (holdsJoin) std::fill(joined.begin() + begin, joined.begin() + end, static_cast<int>(begin));
    begin = std::max(end, begin + 1);
  }
  const auto holdsTogether = [&](int before) {
    return before >= 0 && before + 1 < std::ssize(letters) && joined[before] >= 0 &&
           joined[before] == joined[before + 1];
  };
  const auto& lines = layout.Lines();
  bool parts = false, cuts = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextLayout::Line& line = lines[i];
    if (i + 1 < lines.size() && layout.IsWrapAt(lines[i + 1].begin)) parts |= holdsTogether(lines[i + 1].begin - 1);
    if (line.isCut && line.end > line.begin) cuts |= holdsTogether(line.end - 1);
  }
  if (parts) faults.push_back("parts a figure from its unit across lines");
  if (cuts) faults.push_back("cuts a figure and its unit short");
}

/// Where a paragraph that holds no sentence and is no longer than a name with its title wraps onto two lines away from
/// the place where it breaks best: elsewhere than after a comma that it holds, or between two characters where its
/// text marks the end of a phrase in another place.
void AddPhraseBreakFaults(const TextLayout& layout, std::vector<std::string_view>& faults) {
  constexpr int kLongestName = 32;
  const auto& letters = layout.Letters();
  const auto& lines = layout.Lines();
  const int count = static_cast<int>(letters.size());
  const auto code = [&](int i) { return letters[i].style.code; };
  const auto isCharacter = [&](int i) { return LineRules::CountsAsCharacter(code(i)); };
  const auto isComma = [&](int i) {
    return LineRules::EndsPhrase(code(i)) &&
           (LineRules::IsHanOrKana(code(i)) || (i + 1 < count && letters[i + 1].isBlank));
  };
  for (int paragraph = 0; paragraph < count;) {
    int end = paragraph;
    while (end < count && code(end) != U'\n') ++end;
    const auto inParagraph = [&](const TextLayout::Line& line) { return line.begin >= paragraph && line.begin < end; };
    const auto first = std::ranges::find_if(lines, inParagraph);
    const bool isPhrase = std::none_of(letters.begin() + paragraph, letters.begin() + end,
                                       [](const auto& letter) { return LineRules::EndsSentence(letter.style.code); }) &&
                          std::count_if(letters.begin() + paragraph, letters.begin() + end, [](const auto& letter) {
                            return LineRules::CountsAsCharacter(letter.style.code);
                          }) <= kLongestName;
    if (isPhrase && std::ranges::count_if(lines, inParagraph) == 2) {
      // The places it holds between two characters of its own, and where it wrapped.
      bool holdsComma = false, holdsMark = false;
      for (int i = paragraph + 1; i + 1 < end; ++i) {
        const bool inside =
            std::any_of(letters.begin() + paragraph, letters.begin() + i,
                        [](const auto& letter) { return LineRules::CountsAsCharacter(letter.style.code); }) &&
            std::any_of(letters.begin() + i + 1, letters.begin() + end,
                        [](const auto& letter) { return LineRules::CountsAsCharacter(letter.style.code); });
        holdsComma |= inside && isComma(i);
        // A mark between two katakana parts a compound word, which the rule for katakana words looks after.
        holdsMark |= inside && code(i) == LineRules::kBreakMark &&
                     !(LineRules::IsKatakana(code(i - 1)) && LineRules::IsKatakana(code(i + 1)));
      }
      const int wrap = (first + 1)->begin;
      int before = wrap - 1;
      bool atMark = false;
      for (; before > paragraph && letters[before].isBlank; --before) atMark |= code(before) == LineRules::kBreakMark;
      const bool betweenCharacters = before == wrap - 1 && isCharacter(before) && isCharacter(wrap);
      if ((holdsComma && !isComma(before)) || (holdsMark && betweenCharacters && !atMark)) {
        faults.push_back("breaks a phrase elsewhere than after its comma or at its marked place");
        return;
      }
    }
    paragraph = end + 1;
  }
}

/// A text that may be cut short by design is cut while its type could still shrink and be read.
void AddCutShortFaults(const Label& label, const TextLayout& layout, std::vector<std::string_view>& faults) {
  constexpr float kSmallestReadable = 10;
  if (label.MayBeCut() && layout.Overflows() && layout.Style().size * layout.Shrink() > kSmallestReadable + 0.01f) {
    faults.push_back("is cut short at a size that could still shrink");
  }
}

std::vector<std::string_view> FaultsOfText(Label& label) {
  std::vector<std::string_view> faults;
  const std::string text = label.VisibleText();
  const TextLayout& layout = label.Fitted();
  if (layout.Overflows() && !label.MayBeCut()) faults.push_back("overflows its box");
  if (IsRawKey(text)) faults.push_back("is a raw text key");
  if (HasPlaceholder(text)) faults.push_back("has an unfilled placeholder");
  if (std::ranges::any_of(layout.Letters(), [](const auto& letter) { return letter.glyph.index == 0; })) {
    faults.push_back("has a character that no font draws");
  }
  AddLineBreakFaults(layout, faults);
  AddUnitFaults(layout, faults);
  AddPhraseBreakFaults(layout, faults);
  AddCutShortFaults(label, layout, faults);
  return faults;
}

/// The pop-ups that are hidden while what holds them is shown, by what holds them: those of one holder may show
/// together.
std::vector<std::vector<Object*>> HiddenPopUps() {
  std::vector<std::vector<Object*>> groups;
  const std::function<void(Object&)> search = [&](Object& holder) {
    std::vector<Object*> group;
    for (const auto& child : holder.Children()) {
      if (child->IsActive()) {
        search(*child);
      } else if (const Widget* widget = child->Get<Widget>(); widget && widget->IsPopUp()) {
        group.push_back(child.get());
      }
    }
    if (!group.empty()) groups.push_back(std::move(group));
  };
  Canvas::ForEach([&](Canvas& canvas) {
    if (canvas.IsShown()) search(canvas.Owner());
  });
  return groups;
}

/// Shows pop-ups until it is dropped.
class PopUpsShown {
 public:
  explicit PopUpsShown(std::vector<Object*> popUps) : shown_(std::move(popUps)) {
    for (Object* popUp : shown_) popUp->Show();
  }
  PopUpsShown(const PopUpsShown&) = delete;
  PopUpsShown& operator=(const PopUpsShown&) = delete;
  ~PopUpsShown() {
    for (Object* popUp : shown_) popUp->Hide();
  }

 private:
  std::vector<Object*> shown_;
};

/// Whether a pop-up must leave it in view, though it may take no presses.
bool MustStayInView(const Placed& placed, const std::vector<Object*>& keptInView) {
  if (placed.isOverlay || placed.alpha <= 0) return false;
  return placed.widget->IsKeptClear() || std::ranges::find(keptInView, &placed.widget->Owner()) != keptInView.end();
}

/// Each pop-up that `isAudited`, where it comes to rest, against each control that a press would reach there were it
/// not shown, and each widget that must stay in view.
void AuditPopUps(std::vector<std::string>& findings, const std::function<bool(const Object&)>& isAudited,
                 const std::vector<Object*>& keptInView) {
  WidgetTree& tree = UiSystem::Current().Tree();
  const std::vector<Placed> placed = tree.PlacedWidgets();
  for (const Placed& popUp : placed) {
    if (!popUp.widget->IsPopUp() || popUp.isOverlay || !isAudited(popUp.widget->Owner())) continue;
    const Rect box = popUp.rest;
    for (const Placed& control : placed) {
      const bool mustStayInView = MustStayInView(control, keptInView);
      if (control.inPopUp || !(mustStayInView || tree.IsKeptClear(control))) continue;
      const Rect overlap = box.Intersection(BoxOf(control)).Intersection(control.clip);
      if (overlap.IsEmpty()) continue;
      Object& covered = control.widget->Owner();
      if (mustStayInView) {
        findings.push_back(
            fmt::format("{}: covers {}, which must stay in view", popUp.widget->Owner().Path(), covered.Path()));
        continue;
      }
      for (const Vec2 share : WidgetTree::kPressTrials) {
        const Object* target = UiSystem::Current().HitTest(overlap.min + overlap.Size() * share, true);
        if (!target || !target->IsInside(covered)) continue;
        findings.push_back(
            fmt::format("{}: covers {}, which can be pressed", popUp.widget->Owner().Path(), covered.Path()));
        break;
      }
    }
  }
}

}  // namespace

std::string DumpWidgets() {
  std::string dump;
  for (const Placed& placed : SeenWidgets()) {
    Object& object = placed.widget->Owner();
    const Button* button = object.Get<Button>();
    const std::string text = placed.widget->VisibleText();
    const char* kind = object.Get<TextField>()    ? " field"
                       : !button                  ? ""
                       : button->IsInteractable() ? " button"
                                                  : " disabled";
    if (!*kind && text.empty()) continue;
    const Rect box = BoxOf(placed);
    dump += fmt::format("{}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", object.Path(), kind, box.min.x, box.min.y, box.Size().x,
                        box.Size().y);
    dump += text.empty() ? "\n" : Concat(" \"", Replaced(text, "\n", "\\n"), "\"\n");
  }
  return dump;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Placed& placed : SeenWidgets()) {
    if (std::string text = placed.widget->VisibleText(); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<std::string> AuditWidgets(const std::vector<Object*>& keptInView) {
  std::vector<std::string> findings;
  const Rect screen = Rect{Vec2(0), UiSystem::Current().ScreenSize()}.Grown(1);
  for (const Placed& placed : SeenWidgets()) {
    Object& object = placed.widget->Owner();
    const std::string text = placed.widget->VisibleText();
    if (text.empty() && !object.Get<Button>()) continue;
    std::vector<std::string_view> faults;
    if (Label* label = object.Get<Label>()) faults = FaultsOfText(*label);
    if (screen.Intersection(BoxOf(placed)) != BoxOf(placed) && !MayLeaveScreen(placed)) {
      faults.push_back("runs off the screen");
    }
    for (const std::string_view fault : faults)
      findings.push_back(fmt::format("{}: \"{}\" {}", object.Path(), text, fault));
  }
  AuditPopUps(
      findings, [](const Object&) { return true; }, keptInView);
  // A pop-up may come up over any screen, so each set that is not showing is checked where it would show, beside
  // those that are.
  for (std::vector<Object*>& group : HiddenPopUps()) {
    const PopUpsShown shown(group);
    AuditPopUps(
        findings, [&](const Object& popUp) { return std::ranges::find(group, &popUp) != group.end(); }, keptInView);
  }
  return findings;
}

std::string WhyNotPressable(Object& object) {
  Widget* widget = object.Get<Widget>();
  if (!widget) return "it is not a widget";
  if (!object.IsShown()) return "it is hidden";
  for (Object* outer = object.Parent(); outer; outer = outer->Parent()) {
    if (ScrollView* view = outer->Get<ScrollView>()) view->Reveal(*widget);
  }
  const Vec2 point = PressPoint(object);
  if (Reaches(point, object)) return "";
  if (!Rect{Vec2(0), UiSystem::Current().ScreenSize()}.Contains(point)) return "it is off the screen";
  Object* cover = UiSystem::Current().HitTest(point);
  return cover ? "it is covered by " + cover->Path() : "it does not take the pointer";
}

Vec2 PressPoint(Object& object) {
  const Rect box = UiSystem::Current().ScreenRect(object);
  for (const float down : {0.5f, 0.15f, 0.85f, 0.02f}) {
    for (const float across : {0.5f, 0.15f, 0.85f, 0.02f}) {
      const Vec2 point = box.min + box.Size() * Vec2(across, down);
      if (Reaches(point, object)) return point;
    }
  }
  return box.Center();
}

}  // namespace qm
