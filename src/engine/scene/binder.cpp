/*
 * Reads one element of a scene file into the fields of a component. Whatever is read gets ticked
 * off in a stretch of the builder's shared list, and Finish refuses the element if something was
 * left unread, so a misspelt field does not pass in silence. References to objects are paths,
 * which FollowPath tries on the object and then on its ancestors, with Named doing the search at
 * each level. Values are parsed strictly, and bad text throws.
 */
#include "engine/scene/binder.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_library.h"

namespace qm {
namespace {

// Counts the object and those above it: 0 for null, 1 for the root.
int DepthOf(const Object* object) { return object ? 1 + DepthOf(object->Parent()) : 0; }

// Tells names that can be searched for from steps such as "..", and from the empty start of a path
// that begins with a slash.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name == Trimmed(name) && name != "." && name != "..";
}

}  // namespace

/// The objects that `path` names within one object. A path that does not begin with "." is looked for in one ancestor
/// after another; `searched` is the last one, when the path's first name is nowhere below it, so that its descendants
/// need no second look. On the way out it is `within` when the same holds for that.
std::vector<Object*> Binder::Named(Object& within, std::string_view path, Test test, bool onlyNearest,
                                   const Object*& searched) const {
  std::vector<Object*> found;
  // It is cleared at once, so that it is set on return only if the first name was missing. Had the
  // name been found and the rest of the path failed, the next ancestor must search everything
  // again.
  const Object* below = std::exchange(searched, nullptr);
  const size_t lastSlash = path.rfind('/');
  const size_t firstSlash = path.find('/');
  // "Panel/Row/Label" has the first name "Panel" and the last "Label". Without a slash, npos + 1
  // wraps to 0 and both are the whole path.
  const std::string_view name = path.substr(lastSlash + 1);
  const std::string_view first = path.substr(0, firstSlash);
  // A path that ends in a step leads to one object at most, so there is nothing to collect.
  if (name == "." || name == "..") {
    if (Object* object = within.Find(path); object && test(*object)) found.push_back(object);
  } else if (lastSlash == path.npos) {
    builder_.CollectNamed(within, name, test, found, below);
    if (found.empty()) searched = &within;
  } else if (!IsPlainName(first)) {
    // A path that starts with a step is followed exactly from here; only its last name is searched
    // for.
    if (Object* holder = within.Find(path.substr(0, lastSlash)))
      builder_.CollectNamed(*holder, name, test, found, nullptr);
  } else if (Object* start = builder_.NearestDescendant(within, first, below)) {
    // The middle part keeps its last slash: "A/B/C" leaves "B/", and "A/C" leaves an empty path.
    if (Object* holder = start->Find(path.substr(firstSlash + 1, lastSlash - firstSlash))) {
      builder_.CollectNamed(*holder, name, test, found, nullptr);
    }
  } else {
    searched = &within;
  }
  // The nearest is the one with the fewest objects above it; among equals, the first found wins.
  if (onlyNearest && !found.empty()) return {*std::ranges::min_element(found, {}, DepthOf)};
  return found;
}

Binder::Binder(SceneBuilder& builder, Object& object, const Blueprint& element)
    : builder_(builder), object_(object), element_(element), takenFrom_(builder.taken_.size()) {
  // The stretch holds a mark for each attribute and then one for each child, all unset. Binders of
  // child elements add theirs behind it, so the start is kept as an index, which stays good when
  // the list grows and moves.
  builder.taken_.resize(takenFrom_ + element.attributes.size() + element.children.size());
  for (const Blueprint::Attribute& attribute : element.attributes) attributeBits_ |= NameBits(attribute.name);
}

const Blueprint::Attribute* Binder::FindAttribute(FieldName name) const {
  // A missing bit proves that the attribute is absent and saves the search. Matching bits prove
  // nothing, as several names may have set them together, so Find decides.
  return (attributeBits_ & name.bits) == name.bits ? element_.Find(name.text) : nullptr;
}

bool Binder::Has(FieldName name) const { return FindAttribute(name) != nullptr; }

const std::string* Binder::TakeGiven(std::string_view name) {
  const Blueprint::Attribute* attribute = element_.Find(name);
  if (!attribute) return nullptr;
  // The attribute lies in the element's own array, so the difference of the pointers is its index.
  builder_.taken_[takenFrom_ + (attribute - element_.attributes.data())] = true;
  return &attribute->value;
}

bool Binder::Field(FieldName name, Action& out) {
  const std::string* calls = Take(name);
  if (calls) builder_.ConnectLater(out, *calls, object_, element_);
  return calls != nullptr;
}

bool Binder::Asset(AssetKind kind, FieldName name, std::string& out) {
  const bool isGiven = Field(name, out);
  if (isGiven) CheckAsset(kind, out);
  return isGiven;
}

void Binder::CheckAsset(AssetKind kind, std::string_view name) const {
  // The kind is used as an index here, so the order must follow that of AssetKind.
  constexpr std::string_view kKindNames[] = {"text", "sprite", "sound", "song", "template", "ambience"};
  const Scene& scene = object_.GetScene();
  // Templates are looked up in the library. The other kinds are taken as present when the scene
  // has no assetExists to ask.
  const bool exists = kind == AssetKind::Template ? scene.Library().HasTemplate(name)
                                                  : !scene.assetExists || scene.assetExists(kind, name);
  // An empty name passes, as the way to say that there is none.
  if (!name.empty() && !exists) Fail(fmt::format("there is no {} '{}'", kKindNames[static_cast<int>(kind)], name));
}

void Binder::AddHandler(std::string_view name, std::function<std::function<void()>(std::string_view)> withArgument) {
  component_->handlers_.push_back({std::string(name), std::move(withArgument)});
}

void Binder::Each(std::string_view tag, const std::function<void(Binder&)>& read) {
  for (size_t index = 0; index < element_.children.size(); ++index) {
    if (element_.children[index].tag != tag) continue;
    TakeChild(index);
    // The child gets a binder of its own, with the same object and component, so its unread fields
    // are caught by its own Finish below.
    Binder data(builder_, object_, element_.children[index]);
    data.component_ = component_;
    read(data);
    data.Finish();
  }
}

int Binder::CountOf(std::string_view tag) const {
  return static_cast<int>(std::ranges::count(element_.children, tag, &Blueprint::tag));
}

Object* Binder::FindOne(FieldName name, Test test) {
  const std::string* path = Take(name);
  const Object* searched = nullptr;
  // Without the attribute, the field's own name is looked for from this object alone, with no
  // climb to its ancestors, and finding nothing gives null.
  const std::vector<Object*> found =
      path ? FollowPath(*path, test, true) : Named(object_, name.text, test, true, searched);
  return found.empty() ? nullptr : found[0];
}

std::vector<Object*> Binder::FindAll(FieldName name, Test test, bool mustFind) {
  const std::string* paths = Take(name);
  const Object* searched = nullptr;
  if (!paths) return Named(object_, name.text, test, false, searched);
  std::vector<Object*> found;
  for (const std::string_view path : Split(*paths))
    std::ranges::copy(FollowPath(path, test, false, mustFind), back_inserter(found));
  return found;
}

std::vector<Object*> Binder::FollowPath(std::string_view path, Test test, bool onlyNearest, bool mustFind) const {
  const Object* searched = nullptr;
  // The first level with a match ends the climb, so an object close by hides others of the same
  // name farther up.
  for (Object* within = &object_; within; within = within->Parent()) {
    if (auto found = Named(*within, path, test, onlyNearest, searched); !found.empty()) return found;
    // A path with a leading dot is meant from this object, and is not tried on its ancestors.
    if (path.starts_with('.')) break;
  }
  if (!mustFind) return {};
  Fail(fmt::format("there is no fitting object '{}'", path));
}

bool Binder::ParseBool(std::string_view text) {
  if (text != "true" && text != "false") FailParse(text, "true or false");
  return text == "true";
}

int Binder::ParseInt(std::string_view text) {
  int number = 0;
  const auto [end, failure] = std::from_chars(text.begin(), text.end(), number);
  // The number must fill the text: "12px", an empty text and a number too large for an int are all
  // refused.
  if (failure != std::errc() || end != text.end()) FailParse(text, "a whole number");
  return number;
}

float Binder::ParseFloat(std::string_view text) {
  float number = 0;
  const auto [end, failure] = std::from_chars(text.begin(), text.end(), number);
  // from_chars also reads "inf" and "nan", which the last test turns away.
  if (failure != std::errc() || end != text.end() || !std::isfinite(number)) FailParse(text, "a number");
  return number;
}

void Binder::ExpectNoArgument(std::string_view text) {
  if (!text.empty()) FailParse(text, "no argument");
}

void Binder::FailParse(std::string_view text, std::string_view expected) {
  throw Error("expected {}, not '{}'", expected, text);
}

void Binder::ParseNumbers(std::string_view text, float* out, int count) const {
  const std::vector<std::string_view> numbers = Split(text, " ,");
  // A widget's position or a quad's size has no use for a third number.
  if (numbers.size() == 2 && count == 3) count = 2;
  // A single number stands for all of them: "2" fills three places with 2. "3 4" for three places
  // sets the first two and leaves the third as it was.
  if (numbers.size() != 1 && std::ssize(numbers) != count)
    Fail(fmt::format("expected {} numbers, not '{}'", count, text));
  for (int index = 0; index < count; ++index) Parse(numbers[numbers.size() == 1 ? 0 : index], out[index]);
}

void Binder::ParseValue(std::string_view text, Color& out) const {
  // "ink/0.5" is the colour at half its opacity.
  const size_t slash = text.find('/');
  // Without a slash, substr up to npos gives the whole text.
  const std::optional<Color> color = object_.GetScene().Library().FindColor(text.substr(0, slash));
  if (!color) Fail(fmt::format("there is no colour '{}'", text));
  float opacity = 1;
  if (slash != text.npos) Parse(text.substr(slash + 1), opacity);
  // The opacity scales the colour's own: one of 0.8 with "/0.5" becomes 0.4.
  out = color->WithAlpha(color->a * opacity);
}

void Binder::ParseValue(std::string_view text, Sprite& out) const {
  CheckAsset(AssetKind::Sprite, text);
  out = Sprite(text);
}

void Binder::ParseValue(std::string_view text, Curve& out) const {
  // The old keys go first, so the curve read replaces a default instead of adding to it.
  out.keys.clear();
  for (const std::string_view key : Split(text)) {
    const size_t colon = key.find(':');
    if (colon == key.npos) Fail(fmt::format("expected time:value, not '{}'", key));
    // The key is made here and completed by the next line. "0:1 2:5" gives two keys, in the order
    // written.
    Parse(key.substr(0, colon), out.keys.emplace_back().time);
    Parse(key.substr(colon + 1), out.keys.back().value);
  }
}

void Binder::ParseValue(std::string_view text, Template& out) const {
  CheckAsset(AssetKind::Template, text);
  out = Template(text);
}

void Binder::Fail(std::string_view what) const { throw Error("{}: <{}>: {}", element_.where, element_.tag, what); }

void Binder::FailMissing(std::string_view name, const std::type_info& type) const {
  // typeid looks through the pointer to name the actual class, so component_ must be set by now.
  Fail(fmt::format("{} needs a {} named '{}'", TypeName(typeid(*component_)), TypeName(type), name));
}

// The marks of the children follow those of the attributes: with 3 attributes, child 1 has the
// mark at offset 4.
void Binder::TakeChild(size_t index) { builder_.taken_[takenFrom_ + element_.attributes.size() + index] = true; }

void Binder::Finish() const {
  for (size_t index = 0; index < element_.attributes.size(); ++index) {
    const Blueprint::Attribute& attribute = element_.attributes[index];
    // Attributes that came from a style are let off, so one style can serve elements that lack
    // some of its fields.
    if (!builder_.taken_[takenFrom_ + index] && !attribute.fromStyle)
      Fail(fmt::format("there is no field '{}'", attribute.name));
  }
  for (size_t index = 0; index < element_.children.size(); ++index) {
    const Blueprint& child = element_.children[index];
    // The error gives the place of the child, not that of the element around it.
    if (!builder_.taken_[takenFrom_ + element_.attributes.size() + index])
      throw Error("{}: there is no element <{}> here", child.where, child.tag);
  }
}

}  // namespace qm
