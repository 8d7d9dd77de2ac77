/*
 * Shapes rich text lazily and then fits it to whatever box the layout gives. A change of text or
 * type size drops the shaping mark through Invalidate(), and the next call that measures or paints
 * shapes again in ShapeIfStale(). ContentWidth() and ContentHeight() answer from measurements made
 * on the shaped layout, while painting goes through Fitted(), which fits that same layout to the
 * current room. A key is looked up again when the language revision moves, and the shaping
 * follows.
 */
#include "engine/ui/label.h"

#include "engine/locale/localization.h"
#include "engine/render/animated.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_look.h"

namespace qm {

struct Label::Setting {
  TextLook look;
  TextLayout layout;
  /// The language revision it was shaped in; none when the text has changed since.
  std::optional<int> shapedIn;
  Vec2 unwrapped{0};
  /// A width, and the height of the text when wrapped to it.
  std::optional<Vec2> wrapped;
};

Label::Label() : setting_(std::make_unique<Setting>()) {}

// Defined here because the unique_ptr can only destroy a Setting where that type is complete.
Label::~Label() = default;

void Label::Bind(Binder& bind) {
  Widget::Bind(bind);
  setting_->look.Bind(bind);
  bind.Parsed("text", [this](std::string_view text) { SetText(Replaced(text, "\\n", "\n")); });
  bind.TextKey("key", key_);
  bind.Field("color", setting_->look.paint.color);
  bind.Field("lines", maxLines_);
  bind.Field("minFontSize", smallestSize_);
  bind.Field("ellipsis", mayBeCut_);
  bind.Field("sizeGroup", sizeGroup_);
}

AnimatedProperty Label::Animated(std::string_view name) {
  if (name == "color") return Animate(GetColor(), [this](Color to) { SetColor(to); });
  return Widget::Animated(name);
}

const std::string& Label::Text() {
  // The exchange stores the current revision and yields the old one, so a key is looked up once
  // per revision.
  if (!key_.empty() && std::exchange(textRevision_, LanguageRevision()) != LanguageRevision()) text_ = Localize(key_);
  return text_;
}

void Label::SetText(std::string_view text) {
  // Equal text must still go on when a key is set, or the key would stay and replace the text at
  // the next language change.
  if (key_.empty() && text_ == text) return;
  text_ = text;
  key_.clear();
  Invalidate();
}

void Label::SetKey(std::string_view key) {
  if (key.empty()) return SetText("");
  if (key_ == key) return;
  key_ = key;
  // Makes the next Text() look up the new key even though the language is the same.
  textRevision_ = -1;
  Invalidate();
}

const Color& Label::GetColor() const { return setting_->look.paint.color; }

void Label::SetColor(const Color& color) { Change(setting_->look.paint.color, color, ViewChanges::paint); }

float Label::FontSize() const { return setting_->look.style.size; }

void Label::SetFontSize(float units) {
  if (std::exchange(setting_->look.style.size, units) != units) Invalidate();
}

void Label::SetVisibleCharacters(int count) {
  Change(setting_->look.paint.visibleCharacters, count, ViewChanges::paint);
}

const TextLayout& Label::Fitted() {
  ShapeIfStale();
  const Vec2 room = PaddedRect().Size();
  setting_->layout.Fit({room.x, room.y, maxLines_, smallestSize_, sharedSize_});
  return setting_->layout;
}

float Label::SizeAlone() {
  ShapeIfStale();
  const Vec2 room = PaddedRect().Size();
  // Leaves out sharedSize_. Fitted() fits again at each call, so this fit does not linger there.
  setting_->layout.Fit({room.x, room.y, maxLines_, smallestSize_});
  return setting_->layout.Style().size * setting_->layout.Shrink();
}

void Label::ShareSize(float units) { Change(sharedSize_, units, ViewChanges::paint); }

void Label::Paint(Brush& brush) {
  setting_->look.paint.alignment.x = rules_.align.value_or(0);
  brush.Text(Fitted(), PaddedRect(), setting_->look.paint);
}

float Label::ContentWidth() {
  ShapeIfStale();
  return setting_->unwrapped.x;
}

float Label::ContentHeight(float width) {
  ShapeIfStale();
  Setting& setting = *setting_;
  // An empty label keeps the height of one line: a size of 20 at a line height of 1.2 gives 24.
  if (setting.layout.Letters().empty()) return setting.look.style.size * setting.look.style.lineHeight;
  if (maxLines_ == 1 || width >= setting.unwrapped.x) return setting.unwrapped.y;
  if (!setting.wrapped || setting.wrapped->x != width) {
    setting.wrapped = Vec2(width, setting.layout.Measure({width, TextBox::kEndless, maxLines_, smallestSize_}).y);
  }
  return setting.wrapped->y;
}

void Label::Invalidate() {
  setting_->shapedIn.reset();
  // A label of a size group is measured against the others of its group at every layout.
  const bool hasOwnSize = rules_.size[kAcross].kind == Length::Kind::Units &&
                          rules_.size[kDown].kind == Length::Kind::Units && sizeGroup_.empty();
  Count(hasOwnSize ? ViewChanges::paint : ViewChanges::layout);
}

void Label::ShapeIfStale() {
  Setting& setting = *setting_;
  // An empty optional equals no revision, so text that was invalidated is shaped again in the same
  // language too.
  if (setting.shapedIn == LanguageRevision()) return;
  setting.shapedIn = LanguageRevision();
  setting.look.Shape(Text(), GetScene().Library(), setting.layout);
  setting.unwrapped = setting.layout.Measure({});
  setting.wrapped.reset();
}

}  // namespace qm
