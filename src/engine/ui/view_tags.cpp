/*
 * Ties the tag names of a view to the component types that they stand for, first the interface's
 * and then the 3D world's. Two small local types exist only to fix a constructor argument.
 */
#include "engine/ui/view_tags.h"

#include "engine/render/world/billboard.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/emitter.h"
#include "engine/render/world/mesh.h"
#include "engine/scene/component_types.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_particles.h"

namespace qm {
namespace {

// A tag names a type, so each flow needs a type of its own. The flow is only a start: a `layout`
// read by `Widget::Bind` replaces it.
template <Flow kFlow>
struct FlowBox : Widget {
  FlowBox() : Widget(kFlow) {}
};

struct PanelImage : Image {
  PanelImage() : Image(Kind::Panel) {}
};

}  // namespace

void AddViewTags(ComponentTypes& types) {
  types.AddTag<Canvas>("canvas");
  types.AddTag<Widget>("box");
  types.AddTag<FlowBox<Flow::Row>>("row");
  types.AddTag<FlowBox<Flow::Column>>("column");
  types.AddTag<FlowBox<Flow::Grid>>("grid");
  types.AddTag<Image>("image");
  types.AddTag<PanelImage>("panel");
  types.AddTag<Label>("label");
  types.AddTag<TextField>("field");
  types.AddTag<ScrollView>("scroll");
  types.AddTag<UiParticles>("particles");
  types.Add<Button>();
  // Button has no tag; these names bring it in instead.
  types.AddImplied<Button>({"press", "down", "hold", "up", "hover", "exit"});

  types.AddTag<Camera>("camera");
  types.AddTag<Mesh>("mesh");
  types.AddTag<Billboard>("billboard");
  types.AddTag<Emitter>("emitter");
}

}  // namespace qm
