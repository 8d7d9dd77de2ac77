/*
 * Runs scene elements on a bare stage and records what they call. The constructor puts the theme
 * and templates into the library, Load wraps the elements in an object with a Probe, Step drives
 * the frames, and TakeNotes reads what the probe heard. A scene must be loaded before notes can be
 * taken.
 */
#include "support/view_stage.h"

#include <fmt/ranges.h>

#include "engine/core/time.h"
#include "engine/data/data_value.h"
#include "engine/platform/content_folders.h"
#include "engine/scene/binder.h"
#include "engine/ui/view_tags.h"

namespace qm {
namespace {

ComponentTypes StageTypes() {
  ComponentTypes types;
  AddViewTags(types);
  types.Add<Probe>();
  return types;
}

}  // namespace

void Probe::Bind(Binder& bind) {
  bind.Handler<std::string>("Note", [this](const std::string& word) { notes.push_back(word); });
}

ViewStage::ViewStage() : localization(ContentFolder() / "text"), library(StageTypes()) {
  Time::Reset();
  ui.SetScreenSize({800, 600});
  for (const char* name : {"theme", "templates/controls", "templates/frames"}) {
    library.AddFile(name, ReadContentFile(ContentFolder() / "scenes" / Concat(name, ".xml")));
  }
}

void ViewStage::Load(std::string_view elements) {
  library.AddFile("stage", Concat("<scene><object component='Probe'>", elements, "</object></scene>"));
  scene.Load("stage");
}

void ViewStage::LoadShowcase() {
  localization.Override("ShowcaseTitle", "Equipment");
  library.AddFile("showcase", ReadContentFile(ContentFolder().parent_path() / "tests/scenes/showcase.xml"));
  // The larger window stays in force for later calls to Load.
  ui.SetScreenSize({1280, 720});
  Load("<include file='showcase'/>");
}

void ViewStage::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // The clock moves first, so that the widgets and the scene see the same frame time.
    Time::BeginFrame(1.0f / 60);
    ui.Update();
    scene.Step();
  }
}

std::string ViewStage::TakeNotes() {
  // Reading empties the list: after notes a and b this gives "a b", and a second call gives an
  // empty string.
  return fmt::format("{}", fmt::join(std::exchange(scene.Find<Probe>()->notes, {}), " "));
}

}  // namespace qm
