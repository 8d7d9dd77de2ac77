#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/mention.h"
#include "engine/core/sprite.h"
#include "engine/core/strings.h"
#include "engine/scene/action.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace qm {

class SceneBuilder;

/// Connects a component to its element in a scene file. A wrong value, a missing object and an attribute that nobody
/// asked for each stop the load with file and line.
class Binder {
 public:
  /// A field's name with its two bits (see `NameBits`). A name written in the code, as nearly all are, has them worked
  /// out as the game is compiled, and a field that is not given then costs a single test.
  struct FieldName {
    template <size_t size>
    consteval FieldName(const char (&text)[size]) : FieldName(std::string_view(text, size - 1)) {}
    constexpr FieldName(std::string_view text) : text(text), bits(NameBits(text)) {}
    FieldName(const std::string& text) : FieldName(std::string_view(text)) {}

    std::string_view text;
    uint64_t bits;
  };

  Binder(SceneBuilder& builder, Object& object, const Blueprint& element);

  bool Has(FieldName name) const;

  /// Reads an attribute as a bool, number, string, `Vec2`/`Vec3`/`Vec4` (one number fills all), `Color`, `Sprite`,
  /// `Curve` ("0:1 0.5:2"), `Template`, named enumeration, or a `vector` (separated by blanks) or `optional` of those.
  /// An absent attribute leaves the field alone and gives false.
  template <typename T>
  bool Field(FieldName name, T& out) {
    const std::string* text = Take(name);
    if (text) Parse(*text, out);
    return text != nullptr;
  }

  /// The nearest descendant named like the field that is, or has, a `T`. An attribute of that name gives a path
  /// instead, which is searched in this object and then in each of its ancestors.
  template <typename T>
  void Field(FieldName name, Ref<T>& out) {
    if (!Optional(name, out)) FailMissing(name.text, typeid(T));
  }
  template <typename T>
  bool Optional(FieldName name, Ref<T>& out) {
    Object* found = FindOne(name, &Holds<T>);
    if (found) out = found->Get<T>();
    return found != nullptr;
  }

  /// Every descendant named like the field, in file order; or, with an attribute, every object that its paths name.
  template <typename T>
  void Field(FieldName name, std::vector<Ref<T>>& out) {
    if (!Optional(name, out)) FailMissing(name.text, typeid(T));
  }
  template <typename T>
  bool Optional(FieldName name, std::vector<Ref<T>>& out) {
    out.clear();
    for (Object* found : FindAll(name, &Holds<T>)) out.emplace_back(found->Get<T>());
    return !out.empty();
  }

  /// The objects that the attribute's paths name where the scene holds them; a path that names nothing is passed
  /// over, for a rule about things that only some scenes have.
  template <typename T>
  void WherePresent(FieldName name, std::vector<Ref<T>>& out) {
    out.clear();
    for (Object* found : FindAll(name, &Holds<T>, false)) out.emplace_back(found->Get<T>());
  }

  /// Another component of the same object.
  template <typename T>
  void Own(Ref<T>& out) {
    out = object_.Get<T>();
    if (!out) FailMissing(".", typeid(T));
  }

  /// Handlers to call, each found on this object or the nearest ancestor that has it; `Class.Handler` may also be
  /// anywhere else in the scene. They are filled in when all is bound, so `out` must not move until then.
  bool Field(FieldName name, Action& out);

  /// An attribute with a syntax of its own. `parse` takes its text, and throws an `Error` when it cannot read it.
  template <typename Parser>
  void Parsed(FieldName name, Parser&& parse) {
    const std::string* text = Take(name);
    if (!text) return;
    try {
      parse(std::string_view(*text));
    } catch (const std::runtime_error& error) {
      Fail(Concat(name.text, ": ", error.what()));
    }
  }

  /// A string that must name something that exists.
  bool Asset(AssetKind kind, FieldName name, std::string& out);
  bool TextKey(FieldName name, std::string& out) { return Asset(AssetKind::Text, name, out); }
  bool Sound(FieldName name, std::string& out) { return Asset(AssetKind::Sound, name, out); }

  /// Offers a method to scene files. It may take one argument, which they write in brackets.
  template <typename Class, typename Result, typename... Argument>
  void Handler(std::string_view name, Result (Class::*method)(Argument...)) {
    Handler<std::decay_t<Argument>...>(name, [self = static_cast<Class*>(component_), method](const auto&... argument) {
      (self->*method)(argument...);
    });
  }
  /// The same for a lambda: `bind.Handler("Close", [this] {...})`, `bind.Handler<int>("Pick", [this](int i) {...})`.
  template <typename... Argument, typename Call>
  requires std::is_class_v<Call>
  void Handler(std::string_view name, Call call) {
    static_assert(sizeof...(Argument) <= 1);
    AddHandler(name, [call](std::string_view text) -> std::function<void()> {
      if (sizeof...(Argument) == 0) ExpectNoArgument(text);
      return [call, ... argument = Kept<Argument>(ParseArgument<Argument>(text))] { call(argument...); };
    });
  }

  /// Reads each child element of that tag, which is data for this component and makes no object.
  void Each(std::string_view tag, const std::function<void(Binder&)>& read);
  int CountOf(std::string_view tag) const;

  template <typename T>
  void Parse(std::string_view text, T& out) const {
    if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      try {
        out = ParseArgument<T>(text);
      } catch (const std::runtime_error& error) {
        Fail(error.what());
      }
    } else {
      ParseValue(text, out);
    }
  }
  template <typename T>
  void Parse(std::string_view text, std::vector<T>& out) const {
    out.clear();
    for (const std::string_view piece : Split(text)) Parse(piece, out.emplace_back());
  }
  template <typename T>
  void Parse(std::string_view text, std::optional<T>& out) const {
    Parse(text, out.emplace());
  }

  [[noreturn]] void Fail(std::string_view what) const;

 private:
  friend class SceneBuilder;
  using Test = bool (*)(Object&);

  template <typename T>
  static bool Holds(Object& object) {
    return object.Get<T>() != nullptr;
  }

  /// A handler keeps its own copy of a text argument, since the blueprint it was read from goes once it is built.
  template <typename T>
  using Kept = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;

  template <typename T>
  static T ParseArgument(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
      return ParseBool(text);
    } else if constexpr (std::is_enum_v<T>) {
      std::optional<T> member = ParseEnum<T>(text);
      if (!member) member = ParseEnum<T>(Capitalized(text));
      if (!member) FailParse(text, TypeName(typeid(T)));
      return *member;
    } else if constexpr (std::is_integral_v<T>) {
      return ParseInt(text);
    } else if constexpr (std::is_floating_point_v<T>) {
      return ParseFloat(text);
    } else {
      static_assert(std::is_convertible_v<T, std::string_view>, "a handler takes a bool, number, enum or string");
      return T(text);
    }
  }
  static bool ParseBool(std::string_view text);
  static int ParseInt(std::string_view text);
  static float ParseFloat(std::string_view text);
  static void ExpectNoArgument(std::string_view text);
  [[noreturn]] static void FailParse(std::string_view text, std::string_view expected);

  void ParseValue(std::string_view text, Vec2& out) const { ParseNumbers(text, &out.x, 2); }
  void ParseValue(std::string_view text, Vec3& out) const { ParseNumbers(text, &out.x, 3); }
  void ParseValue(std::string_view text, Vec4& out) const { ParseNumbers(text, &out.x, 4); }
  void ParseValue(std::string_view text, Color& out) const;
  void ParseValue(std::string_view text, Sprite& out) const;
  void ParseValue(std::string_view text, Curve& out) const;
  void ParseValue(std::string_view text, Template& out) const;
  void ParseNumbers(std::string_view text, float* out, int count) const;

  /// Two bits of 64, from the length and three letters: few names that are asked for and not given have both set.
  static constexpr uint64_t NameBits(std::string_view name) {
    if (name.empty()) return 1;
    const auto letter = [name](size_t index) { return static_cast<unsigned>(static_cast<unsigned char>(name[index])); };
    const unsigned mix = static_cast<unsigned>(name.size()) * 37 + letter(0) * 11 + letter(name.size() - 1);
    return uint64_t{1} << (mix % 64) | uint64_t{1} << ((mix / 64 + letter(name.size() / 2) * 7) % 64);
  }
  const Blueprint::Attribute* FindAttribute(FieldName name) const;
  /// Most fields that components ask for are not given. Here in the header, the bits of a name written in the code
  /// are worked out as it is compiled, and such a field costs a test.
  const std::string* Take(FieldName name) {
    return (attributeBits_ & name.bits) == name.bits ? TakeGiven(name.text) : nullptr;
  }
  const std::string* TakeGiven(std::string_view name);
  Object* FindOne(FieldName name, Test test);
  std::vector<Object*> FindAll(FieldName name, Test test, bool mustFind = true);
  std::vector<Object*> Named(Object& within, std::string_view path, Test test, bool onlyNearest,
                             const Object*& searched) const;
  std::vector<Object*> FollowPath(std::string_view path, Test test, bool onlyNearest, bool mustFind = true) const;
  void CheckAsset(AssetKind kind, std::string_view name) const;
  void AddHandler(std::string_view name, std::function<std::function<void()>(std::string_view)> withArgument);
  [[noreturn]] void FailMissing(std::string_view name, const std::type_info& type) const;
  void Finish() const;
  void TakeChild(size_t index);

  SceneBuilder& builder_;
  Object& object_;
  const Blueprint& element_;
  Component* component_ = nullptr;
  /// Two bits for each attribute's name: components ask for many fields that are not given, and most are known to be
  /// missing without a look at the names.
  uint64_t attributeBits_ = 0;
  /// Where its element's marks begin in the builder's `taken_`.
  size_t takenFrom_;
};

}  // namespace qm
