/*
 * Reads a widget's layout rules and behaviour from its attributes, and answers where it lies on
 * the screen. Binding fills `rules_`, which the widget tree lays out; the screen queries refresh
 * that tree before they use `toScreen_`. Changes are tallied in the shared `ViewChanges` counters,
 * and `Count` decides whether a change to this widget matters at all.
 */
#include "engine/ui/widget.h"

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/render/animated.h"
#include "engine/scene/binder.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_system.h"

namespace qm {
namespace {

Flow ParseFlow(std::string_view text) {
  if (text == "free") return Flow::Free;
  if (text == "row") return Flow::Row;
  if (text == "column") return Flow::Column;
  if (text == "grid") return Flow::Grid;
  throw Error("'{}' is not free, row, column or grid", text);
}

Justify ParseJustify(std::string_view text) {
  if (text == "between") return Justify::Between;
  const float alignment = ParseAlignment(text);
  // Only exactly 0 and 1 reach the ends; any other alignment, 0.5 or 0.25 alike, becomes Center.
  return alignment == 0 ? Justify::Start : alignment == 1 ? Justify::End : Justify::Center;
}

}  // namespace

void Widget::Bind(Binder& bind) {
  BindSize(bind);
  BindFlow(bind);
  bind.Parsed("pivot", [this](std::string_view text) { pivot_ = ParseAnchor(text); });
  bind.Field("clip", clips_);
  bind.Field("blocks", blocks_);
  bind.Field("passive", passive_);
  bind.Field("keepOnScreen", keepsOnScreen_);
  bind.Field("popUp", popUp_);
  bind.Field("keepClear", keptClear_);
  bind.Field("scaleName", scaleName_);
  bind.Field("scaleAs", scaleAs_);
  if (bind.Has("keepAbove")) bind.Field("keepAbove", keptAbove_);
  // The dialog template names the purse and the overview's button, which a scene need not hold.
  if (bind.Has("keepBelow")) bind.WherePresent("keepBelow", keptBelow_);
  // Kept apart from the reference, so that following a target is a state of its own.
  follows_ = bind.Has("follow");
  if (follows_) bind.Field("follow", followed_);
  bind.Field("followOffset", followOffset_);
  bind.Field("followHeight", followHeight_);
}

AnimatedProperty Widget::Animated(std::string_view name) {
  // The animation starts from the value in the size rule, not from the size that layout arrived
  // at. A name other than these two gives an empty property.
  if (name == "width") return Animate(rules_.size[kAcross].value, [this](float to) { SetWidth(to); });
  if (name == "height") return Animate(rules_.size[kDown].value, [this](float to) { SetHeight(to); });
  return {};
}

void Widget::Follow(Object* target) {
  follows_ = target != nullptr;
  Change(followed_, Ref<Object>(target), ViewChanges::placement);
}

Rect Widget::ScreenRect() {
  // Without the refresh, `toScreen_` could still hold the place from before the latest changes.
  UiSystem::Current().Tree().Refresh();
  return toScreen_.Bounds(LocalRect());
}

Vec2 Widget::ScreenToLocal(Vec2 pixel) {
  UiSystem::Current().Tree().Refresh();
  return toScreen_.Unapply(pixel);
}

Vec2 Widget::LocalToScreen(Vec2 point) {
  UiSystem::Current().Tree().Refresh();
  return toScreen_.Apply(point);
}

void Widget::Count(std::uint64_t& counter) const {
  // The counter is told apart by its address: a hidden widget counts for nothing, except that a
  // layout change on a hidden page still does.
  if (IsShown() || (&counter == &ViewChanges::layout && IsOnHiddenPage())) ++counter;
}

// Finds the nearest inactive object, starting with the owner, then the first widget above it,
// which must hold pages and be shown. Something hidden inside a hidden page therefore fails,
// unless its own holder has pages, since the search stops at the innermost inactive object.
bool Widget::IsOnHiddenPage() const {
  const Object* hidden = &Owner();
  while (hidden && hidden->IsActive()) hidden = hidden->Parent();
  if (!hidden) return false;
  for (Object* holder = hidden->Parent(); holder; holder = holder->Parent()) {
    if (const Widget* widget = holder->Get<Widget>()) return widget->rules_.holdsPages && widget->IsShown();
  }
  return false;
}

void Widget::BindSize(Binder& bind) {
  bind.Parsed("size", [this](std::string_view text) {
    const auto words = Split(text);
    if (words.empty() || words.size() > 2) throw Error("'{}' is not one or two lengths", text);
    rules_.size[kAcross] = ParseLength(words.front());
    // With one word, front and back are the same: "40" sets both axes, "40 20" sets width 40 and
    // height 20. `width` and `height` are bound later, so either can replace its axis.
    rules_.size[kDown] = ParseLength(words.back());
  });
  bind.Parsed("width", [this](std::string_view text) { rules_.size[kAcross] = ParseLength(text); });
  bind.Parsed("height", [this](std::string_view text) { rules_.size[kDown] = ParseLength(text); });
  bind.Field("minWidth", rules_.minSize.x);
  bind.Field("minHeight", rules_.minSize.y);
  bind.Field("maxWidth", rules_.maxSize.x);
  bind.Field("maxHeight", rules_.maxSize.y);
  bind.Field("aspect", rules_.aspect);
  bind.Field("grow", rules_.grow);
  bind.Field("float", rules_.floating);
  bind.Parsed("anchor", [this](std::string_view text) {
    // An empty anchor stands for "fill"; `align` does the same for "stretch".
    rules_.anchor = text == "fill" ? std::nullopt : std::optional(ParseAnchor(text));
  });
  bind.Parsed("offset", [this](std::string_view text) { rules_.offset = ParsePair(text); });
  bind.Parsed("margin", [this](std::string_view text) { rules_.margin = ParseEdges(text); });
  bind.Parsed("fit", [this](std::string_view text) { rules_.fit = text == "true" ? Vec2(0) : ParsePair(text); });
  bind.Parsed("fitTo", [this](std::string_view text) {
    if (text != "content" && text != "design") throw Error("fitTo is 'content' or 'design', not '{}'", text);
    rules_.fitToContent = text == "content";
  });
}

void Widget::BindFlow(Binder& bind) {
  bind.Parsed("layout", [this](std::string_view text) { rules_.flow = ParseFlow(text); });
  bind.Parsed("padding", [this](std::string_view text) { rules_.padding = ParseEdges(text); });
  bind.Parsed("gap", [this](std::string_view text) { rules_.gap = ParsePair(text); });
  bind.Parsed("justify", [this](std::string_view text) { rules_.justify = ParseJustify(text); });
  bind.Parsed("align", [this](std::string_view text) {
    rules_.align = text == "stretch" ? std::nullopt : std::optional(ParseAlignment(text));
  });
  bind.Field("columns", rules_.columns);
  bind.Field("rows", rules_.rows);
  bind.Parsed("cell", [this](std::string_view text) { rules_.cell = ParsePair(text); });
  bind.Field("cellAspect", rules_.cellAspect);
  bind.Field("pages", rules_.holdsPages);
  // Checked last because it needs both `layout` and `pages`. It also refuses pages on a row,
  // column or grid tag, whose flow comes from the constructor.
  if (rules_.holdsPages && rules_.flow != Flow::Free) throw Error("pages lie over one another, in no row or column");
}

}  // namespace qm
