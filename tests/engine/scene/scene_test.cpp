/*
 * Runs scene markup held in strings through a real library and scene, and judges the result mostly
 * by a shared text that the test components append to. The fixture's Load builds a fresh library
 * and scene, clears that text and resets the clock; Step then advances the time by one frame, runs
 * the scene and hands back what was written. Handlers named in the markup call back into the
 * components, so the expected strings show both which hooks ran and in what order. The lookup,
 * template and error tests read the loaded objects or the thrown messages instead. A test must
 * call Load before it uses the scene or looks up an object.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/trigger.h"
#include "support/captured_log.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Shared by the components, the routines and the sensor test. Load clears it and Step empties it,
// so text left behind by one test does not reach the next.
std::string diary;

/// Writes each of its hooks into the diary, and does what its `frame` handlers say.
class Diarist : public Component {
 public:
  int number = 0;
  Ref<Object> partner;

  // Names the attributes and handlers the markup may use. An attribute or handler that is not
  // bound here makes the load fail, which the tests of mistakes rely on.
  void Bind(Binder& bind) override {
    bind.Field("number", number);
    bind.Optional("partner", partner);
    bind.Field("frame", frame_);
    bind.Handler<std::string>("Write", [this](const std::string& word) { Write(word); });
    // Unlike Write, this takes a view, which owns no characters. The argument's text must
    // therefore outlive the handler, and the test of words kept after a scene is let go depends on
    // that difference.
    bind.Handler<std::string_view>("Say", [this](std::string_view word) { Write(word); });
    // Bound without a parameter, so "Destroy(2)" in the markup is refused with "expected no
    // argument".
    bind.Handler("Destroy", [this] { Owner().Destroy(); });
    bind.Handler("Throw", [] { throw Error("a slip"); });
  }
  // Each entry is the object's name, a dot, the word and a space, such as "a.wake ". The trailing
  // space is why the expected strings end in one.
  void Write(std::string_view word) const { diary += Concat(Owner().Name(), ".", word, " "); }

 private:
  void OnWake() override { Write("wake"); }
  void OnShown() override { Write("shown"); }
  void OnStart() override { Write("start"); }
  // Writes nothing itself: a frame shows in the diary only where the markup's handler says so. A
  // diarist without a frame attribute runs an unset action here, and the tests expect that to pass
  // silently.
  void OnFrame() override { frame_(); }
  void OnHidden() override { Write("hidden"); }
  void OnDestroyed() override { Write("destroyed"); }

  Action frame_;
};

/// Renames what `target` names and gives its own object a child as it is bound, as a component that makes part of its
/// interface itself does.
class Sprouter : public Component {
 public:
  // Works while the scene is still being bound, so elements bound earlier have looked up their
  // partners before the change and later ones look them up after it.
  void Bind(Binder& bind) override {
    Ref<Object> target;
    bind.Field("target", target);
    std::string name;
    // The target is dereferenced just when a rename is given, so an element may sprout without
    // naming a target, but may not rename without one.
    if (bind.Field("rename", name)) target->SetName(name);
    if (bind.Field("sprout", name)) Owner().AddChild(name);
  }
};

class SceneTest : public testing::Test {
 protected:
  // Wraps the elements in a scene of the name "test" and loads it. An error in the markup passes
  // out of here to the caller, which the tests of mistakes catch.
  void Load(std::string_view elements) {
    // The old scene was built on the old library, so it has to go before the library is replaced
    // below.
    scene.reset();
    ComponentTypes types;
    types.Add<Diarist>();
    types.AddTag<Diarist>("diarist");
    types.AddTag<Sprouter>("sprouter");
    library = std::make_unique<SceneLibrary>(types);
    library->AddFile("test", Concat("<scene>", elements, "</scene>"));
    scene = std::make_unique<Scene>(*library);
    // Comes after the old scene is gone and before the new one loads, so the first Step reports on
    // the new scene alone.
    diary.clear();
    Time::Reset();
    scene->Load("test");
  }
  /// What was written since the last call, up to the end of one more frame.
  std::string Step(float seconds = 0.1f) {
    // The clock moves first, so what runs in the scene's step sees this frame's time and not the
    // last one's.
    Time::BeginFrame(seconds);
    scene->Step();
    return std::exchange(diary, "");
  }
  // Find gives nullptr for a path that leads nowhere, so the result passes through a Ref instead
  // of being dereferenced as a bare pointer.
  Object& Named(std::string_view path) { return *Ref<Object>(scene->Root().Find(path)); }

  // Declared before the scene because members are destroyed in reverse: the scene goes first,
  // while the library it refers to still stands.
  std::unique_ptr<SceneLibrary> library;
  std::unique_ptr<Scene> scene;
};

TEST_F(SceneTest, EverythingWakesBeforeAnythingStartsAndHiddenObjectsWait) {
  Load(R"x(<diarist name="a" frame="Write(frame)"/><diarist name="b" hidden="true" frame="Write(frame)"/>)x");
  // The hidden b wakes along with a, but is neither shown nor started, and its frame handler does
  // not run.
  EXPECT_EQ(Step(), "a.wake b.wake a.shown a.start a.frame ");
  Named("a").Hide();
  Named("b").Show();
  EXPECT_EQ(Step(), "a.hidden b.shown b.start b.frame ");
  Named("a").Show();
  // There is no second "a.start": an object shown again resumes its frames without starting anew.
  EXPECT_EQ(Step(), "a.shown a.frame b.frame ");
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnObjectOrThrowWithoutHarmingTheFrame) {
  Load(R"x(<diarist name="a" frame="Destroy; Write(after)"><diarist name="child"/></diarist>
           <diarist name="b" frame="Throw"/><diarist name="c" frame="Write(frame)"/>)x");
  // Taken before the frame, so that it can be checked once its object is gone.
  const Ref<Object> child = &Named("child");
  const CapturedLog log;
  // Destroy hides the object and its child at once, yet the rest of the handler still runs and
  // writes "after". The destruction itself waits until c has had its frame. Only the end is
  // compared, as the wakes and starts come before it.
  EXPECT_THAT(Step(), testing::EndsWith("a.hidden child.hidden a.after c.frame a.destroyed child.destroyed "));
  // The error from b's handler ends up in the log, once, and c's frame still follows it.
  EXPECT_EQ(log.Count("a slip"), 1);
  // A Ref to a destroyed object turns false, and using it throws instead of reaching freed memory.
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Name(), Error);
}

TEST_F(SceneTest, APreparedSceneIsOutOfSightUntilItIsLoadedAndThenComesAsIfMadeThen) {
  Load(R"x(<diarist name="old"/>)x");
  library->AddFile("next", R"x(<scene><diarist name="a" number="1" partner="b" frame="Write(frame)"/>
                                 <diarist name="b" hidden="true"/></scene>)x");
  Step();
  scene->Prepare("next");
  // The standing object has no frame handler, so any text here would have come from the prepared
  // scene.
  EXPECT_EQ(Step(), "");
  EXPECT_EQ(scene->Root().Find("a"), nullptr);
  // The search by type must pass over the prepared diarists too, not just the search by name.
  EXPECT_EQ(scene->Find<Diarist>(), &Named("old").Require<Diarist>());

  scene->Load("next");
  // The old scene is hidden and destroyed before the first new object wakes. The hidden b wakes
  // and does nothing more, as in a scene loaded without preparation.
  EXPECT_EQ(Step(), "old.hidden old.destroyed a.wake b.wake a.shown a.start a.frame ");
  EXPECT_EQ(scene->Find<Diarist>(), &Named("a").Require<Diarist>());
  // The partner stands later in the file and is hidden, and is found all the same.
  EXPECT_EQ(Named("a").Require<Diarist>().partner, &Named("b"));
}

TEST_F(SceneTest, APreparedSceneThatIsNotLoadedNeverWakesAndABrokenOneLeavesTheStandingScene) {
  Load(R"x(<diarist name="old"/>)x");
  library->AddFile("next", R"x(<scene><diarist name="a"/></scene>)x");
  library->AddFile("broken", R"x(<scene><diarist name="a"/><nonsense/></scene>)x");
  Step();
  scene->Prepare("next");
  // Loads a scene other than the prepared one. The a that was made for "next" is dropped without a
  // word in the diary, and "old" is replaced by a new object of the same name.
  scene->Load("test");
  EXPECT_EQ(Step(), "old.hidden old.destroyed old.wake old.shown old.start ");
  EXPECT_EQ(scene->Root().Find("a"), nullptr);

  // The unknown element follows a good one, so part of the scene may be made before the error.
  // None of it may be found afterwards.
  EXPECT_THROW(scene->Prepare("broken"), Error);
  EXPECT_EQ(scene->Root().Find("a"), nullptr);
  // The failed preparation must not spoil a later load: "next" still comes up with a single a.
  scene->Load("next");
  EXPECT_EQ(Step(), "old.hidden old.destroyed a.wake a.shown a.start ");
}

TEST_F(SceneTest, HandlersKeepTheirWordsWhenTheWrittenOutSceneIsLetGo) {
  Load(R"x(<diarist name="a" frame="Say(early)"/>)x");
  library->AddFile("next", R"x(<scene><diarist name="b" frame="Say(prepared); Write(too)"/></scene>)x");
  scene->Prepare("next");
  // A scene written out anew, of other words, takes the place where the let-go ones were.
  library->AddFile("other", R"x(<scene><diarist name="c" frame="Say(xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx)"/></scene>)x");
  // Writes the scene out without loading it, so that its words can take up memory released by the
  // earlier ones. A handler still viewing that memory would then write the wrong word.
  library->SceneBlueprint("other");
  EXPECT_EQ(Step(), "a.wake a.shown a.start a.early ");
  scene->Load("next");
  EXPECT_EQ(Step(), "a.hidden a.destroyed b.wake b.shown b.start b.prepared b.too ");
  scene->Load("test");
  EXPECT_EQ(Step(), "b.hidden b.destroyed a.wake a.shown a.start a.early ");
}

TEST_F(SceneTest, TemplatesRepeatsAndStylesAreWrittenOut) {
  Load(R"x(<style name="seven" number="7" unused="1"/>
           <template name="pair" first="1" second="">
             <object><diarist name="first" number="${first}"/><diarist if="${second}" name="second" style="seven"/><slot/></object>
           </template>
           <repeat each="x y" from="3"><pair name="${item}" first="${i*2}"><diarist name="extra" partner="x/first"/></pair></repeat>
           <pair name="z" second="true"/>)x");
  // The repeat counts from 3, so x has i = 3 and y has i = 4, which makes y's number 4 * 2 = 8.
  EXPECT_EQ(Named("y/first").Require<Diarist>().number, 8);
  // The pair named y leaves the parameter "second" at its empty default, and the element's
  // condition then drops it.
  EXPECT_EQ(Named("y").Find("second"), nullptr);
  // The extra diarist fills y's slot, but its path reaches out of that pair to the one named x.
  EXPECT_EQ(Named("y/extra").Require<Diarist>().partner, &Named("x/first"));
  // The number comes from the style. The style's "unused" attribute, which a diarist has no field
  // for, raises no error.
  EXPECT_EQ(Named("z/second").Require<Diarist>().number, 7);
}

TEST_F(SceneTest, AMistakeNamesItsLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"x(<diarist numbr="1"/>)x", "no field 'numbr'"},
      {R"x(<diarist number="one"/>)x", "expected a whole number"},
      {R"x(<diarist frame="Dance"/>)x", "no handler 'Dance'"},
      {R"x(<diarist frame="Destroy(2)"/>)x", "expected no argument"},
      {R"x(<diarist partner="nobody"/>)x", "no fitting object 'nobody'"},
      {R"x(<object component="Nobody"/>)x", "no component 'Nobody'"},
      {R"x(<diary/>)x", "no element <diary>"},
      {R"x(<template name="loop"><loop/></template><loop/>)x", "contains itself"},
  };
  for (const auto& row : cases) {
    EXPECT_THAT([&] { Load(Concat("\n", row.first)); },
                ThrowsMessage<Error>(testing::AllOf(HasSubstr("test:2:"), HasSubstr(row.second))));
  }
}

TEST_F(SceneTest, AMistakeIsToldInFullWithTheFileAndLineOfWhatIsAtFault) {
  // Each case is a file of its own; line 1 holds "<scene>".
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\n<diarist numbr=\"1\"/>", "scenes/test.xml:2: <diarist>: there is no field 'numbr'"},
      {"\n<object>\n  <diarist number=\"x\"/></object>",
       "scenes/test.xml:3: <diarist>: expected a whole number, not 'x'"},
      {"\n<diarist/>\n<diarist partner=\"a/b\"/>", "scenes/test.xml:3: <diarist>: there is no fitting object 'a/b'"},
      {"\n\n<diarist frame=\"Dance\"/>", "scenes/test.xml:3: there is no handler 'Dance'"},
      {"\n<object>\n<diary/></object>", "scenes/test.xml:3: there is no element <diary> here"},
      // A template's root is at fault where the template is used.
      {"<template name=\"t\">\n<diarist numbr=\"2\"/></template>\n\n<t/>",
       "scenes/test.xml:4: <diarist>: there is no field 'numbr'"},
      {"<template name=\"t\">\n<object/>\n<object/></template><t/>",
       "scenes/test.xml:1: a template holds exactly one element"},
      {"\n<diarist style=\"nope\"/>", "scenes/test.xml:2: there is no style 'nope'"},
      {"<style name=\"s\" style=\"s\"/>\n<diarist style=\"s\"/>", "scenes/test.xml:2: the style 's' contains itself"},
      {"<style name=\"s\"/>\n\n<style name=\"s\"/>",
       "scenes/test.xml:3: the style 's' is already at scenes/test.xml:1"},
      {"\n<repeat count=\"two\"/>", "scenes/test.xml:2: 'two' is not a whole number"},
      {"\n<diarist number=\"${n}\"/>", "scenes/test.xml:2: there is no parameter 'n'"},
      {"\n<include file=\"elsewhere\"/>", "scenes/test.xml:2: there is no file 'elsewhere'"},
      {"\n<diarist number=\"1\" number=\"2\"/>", "scenes/test.xml:2: 'number' is given twice"},
  };
  for (const auto& [elements, message] : cases) {
    // Builds its own library because the fixture's Load passes no path. The third argument of
    // AddFile is what the messages show in front of the line.
    const auto load = [&] {
      ComponentTypes types;
      types.AddTag<Diarist>("diarist");
      SceneLibrary files(types);
      files.AddFile("test", Concat("<scene>", elements, "</scene>"), "scenes/test.xml");
      Scene(files).Load("test");
    };
    // Compares the whole message, so a changed word, path or line number fails here where the
    // looser test above would pass.
    EXPECT_THAT(load, ThrowsMessage<Error>(testing::StrEq(message))) << elements;
  }
}

TEST_F(SceneTest, AnObjectFindsTheNearestOfANameAndTheFirstInTheFileAmongEquals) {
  Load(R"x(<object name="top">
             <object name="left"><object name="deep"><diarist name="x" number="3"/></object><diarist name="y"/></object>
             <object name="right"><diarist name="x" number="2"/><diarist name="y" number="1"/></object>
             <diarist name="x" number="1"/>
             <object name="inner">
               <object name="right"/>
               <diarist name="near" partner="right/x"/>
               <object name="lower"><diarist name="far" partner="y"/></object>
               <diarist name="deeper" partner="deep/x"/>
               <diarist name="self" partner="../lower"/>
             </object>
           </object>)x");
  Object& top = Named("top");
  // The direct child wins over right/x, two levels down, and over deep/x, three levels down,
  // though both stand earlier in the file.
  EXPECT_EQ(top.Find("x")->Require<Diarist>().number, 1);
  // Both y objects lie two levels down, so the order in the file decides for the one in left.
  EXPECT_EQ(top.Find("y"), Named("left").Find("y"));
  // A step of a path may skip levels: this x is not a child of left but of deep, inside it.
  EXPECT_EQ(top.Find("left/x")->Require<Diarist>().number, 3);
  EXPECT_EQ(top.Find("deep/x"), top.Find("left/deep/x"));
  EXPECT_EQ(top.Find("right/y/.."), &Named("right"));
  // The two dots lead to the real parent, not back along the path: from x to deep, to left, to
  // top, and from there to right/x with the number 2.
  EXPECT_EQ(top.Find("left/x/../../../right/x")->Require<Diarist>().number, 2);
  EXPECT_EQ(top.Find("nobody"), nullptr);
  EXPECT_EQ(top.Find("right/nobody"), nullptr);

  // A path in a field is looked for from the object outwards, each ancestor in turn.
  const std::pair<std::string_view, std::string_view> partners[] = {
      {"near", "right/x"}, {"far", "left/y"}, {"deeper", "left/deep/x"}, {"self", "inner/lower"}};
  // "near" first meets the empty "right" inside inner, which has no x, so the search goes on
  // outwards to top's right/x. "far" finds no y in lower or inner and gets left/y from top.
  for (const auto& [seeker, partner] : partners) {
    EXPECT_EQ(Named(Concat("inner/", seeker)).Require<Diarist>().partner, top.Find(partner)) << seeker;
  }
  // No frame is stepped in between: a destroyed object is passed over at once, and right/x, now
  // the nearest, takes its place.
  top.Find("x")->Destroy();
  EXPECT_EQ(top.Find("x"), Named("right").Find("x"));
}

TEST_F(SceneTest, AFieldFindsWhatAnEarlierBindRenamedOrAddedAndNotWhatItRenamedAway) {
  // The first two partners are looked for before anything changes.
  const std::string_view before = R"x(<object name="box"><object name="old"/></object>
                                      <diarist name="early" partner="box/old"/><diarist partner="old"/>)x";
  Load(Concat("<object name=\"top\">", before, R"x(<sprouter target="box/old" rename="new" sprout="grown"/>
                                                   <diarist name="renamed" partner="box/new"/>
                                                   <diarist name="added" partner="grown"/></object>)x"));
  const auto partnerOf = [&](std::string_view name) { return Named(Concat("top/", name)).Require<Diarist>().partner; };
  // The reference holds the object and not the path, so it still leads there after the rename.
  EXPECT_EQ(partnerOf("early"), &Named("top/box/new"));
  EXPECT_EQ(partnerOf("renamed"), &Named("top/box/new"));
  // The sprouter adds "grown" below its own object, one level under top, where the later diarist
  // finds it.
  EXPECT_EQ(partnerOf("added"), &Named("top/grown"));

  // The same paths were found by the elements in front, so an answer remembered from then would
  // wrongly succeed. In the second case it is the parent that is renamed, which must make the path
  // through it fail as well.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"x(<sprouter target="box/old" rename="new"/><diarist partner="old"/>)x", "no fitting object 'old'"},
      {R"x(<sprouter target="box" rename="crate"/><diarist partner="box/old"/>)x", "no fitting object 'box/old'"},
  };
  for (const auto& [after, message] : cases) {
    EXPECT_THAT([&] { Load(Concat("<object>", before, after, "</object>")); }, ThrowsMessage<Error>(HasSubstr(message)))
        << after;
  }
}

// Holds a bare pointer across the wait. That works because the routine is started on this diarist
// and ends with it.
Routine WaitAndWrite(Diarist* diarist, float seconds) {
  co_await Seconds(seconds);
  diarist->Write("waited");
}

// The nested waits are awaited in turn, so "end" cannot be written before the inner routine has
// written "waited".
Routine WaitTwice(Diarist* diarist) {
  diarist->Write("began");
  co_await WaitAndWrite(diarist, 0.15f);
  co_await EndOfFrame();
  diarist->Write("end");
  co_await WaitAndWrite(diarist, 0.05f);
}

TEST_F(SceneTest, RoutinesNestFollowScaledTimeAndEndWithTheirHost) {
  Load(R"x(<diarist name="a"/>)x");
  Step();
  Diarist& host = Named("a").Require<Diarist>();
  const RoutineHandle routine = host.StartRoutine(WaitTwice(&host));
  // This frame uses up 0.1 of the 0.15 seconds. The next one, at scale 0, adds nothing, and the
  // one after brings the total to 0.2, past the wait.
  EXPECT_EQ(Step(), "a.began ");
  Time::SetScale(0);
  EXPECT_EQ(Step(), "");
  Time::SetScale(1);
  EXPECT_EQ(Step(), "a.waited a.end ");
  // The last wait of 0.05 seconds is pending here and would end within the next frame. Hiding the
  // host stops it, and showing the host again does not revive it, so no second "waited" appears.
  host.Hide();
  host.Show();
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(Step(), "a.hidden a.shown ");
}

TEST_F(SceneTest, AnAnimatorFiresEveryEventOfALongFrameAndPutsItsPoseBack) {
  Load(R"x(<diarist name="a" position="5 0 0"><Animator><state name="idle"/>
             <state name="hit" next="idle">
               <tween property="x" keys="0:0 0.2:10"/><event at="0.12" call="Write(one)"/><event at="0.2" call="Write(two)"/>
             </state></Animator></diarist>)x");
  Step();
  Named("a").Require<Animator>().Play("hit");
  EXPECT_EQ(Step(), "");
  // Halfway through the tween, 0.1 of 0.2 seconds, x is 5, which happens to equal the resting
  // position. The short step to 0.11 gives 5.5 and proves that the tween is running.
  EXPECT_FLOAT_EQ(Named("a").Position().x, 5);
  EXPECT_EQ(Step(0.01f), "");
  EXPECT_FLOAT_EQ(Named("a").Position().x, 5.5f);
  // One frame leads from 0.11 to 0.41, past both events and the end of the state. Both fire in the
  // order of their times, and the following idle state leaves x at its resting 5.
  EXPECT_EQ(Step(0.3f), "a.one a.two ");
  EXPECT_FLOAT_EQ(Named("a").Position().x, 5);
}

TEST_F(SceneTest, AFastSensorTouchesWhatItPassesOnceAndInOrder) {
  Load(R"x(<object name="mover"><Trigger sensor="true"/></object>
           <object position="0 0 8"><Trigger tag="far"/></object><object position="0 0 4"><Trigger tag="near"/></object>
           <object position="3 0 4"><Trigger tag="aside"/></object>)x");
  Trigger& sensor = Named("mover").Require<Trigger>();
  // Writes the tag of what was touched, so the diary shows the order of the touches.
  sensor.entered.Connect(sensor, [](Trigger& other) { diary += other.tag + " "; });
  Step();
  // Jumps over "near" at 4 to "far" at 8 in a single frame. "far" stands first in the file, so the
  // expected order can only come from the path, and "aside", 3 units off it, stays untouched.
  Named("mover").SetPosition({0, 0, 8});
  EXPECT_EQ(Step(), "near far ");
  // The sensor still rests on "far", but entering is told once and not in each frame.
  EXPECT_EQ(Step(), "");
  Named("mover").SetPosition(Vec3(0));
  // Without this, the way back from 8 to 0 would count as a path and touch "near" again.
  sensor.ForgetPath();
  EXPECT_EQ(Step(), "");
}

}  // namespace
}  // namespace qm
