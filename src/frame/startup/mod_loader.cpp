/*
 * Reads the options, waits for the mods, then loads the scene that the options call for. The
 * options come first because the choice between `NextSceneID` and `SkipLogosID` rests on them.
 * `SaveManagerMini` and `ModdingManager` must have set their `Instance` before the routine runs.
 */
#include "frame/startup/mod_loader.h"

#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "frame/custom_images/modding_manager.h"
#include "frame/startup/save_manager_mini.h"

namespace qm {

void ModScreenPane::Bind(Binder& bind) { bind.Field("Text", text_); }

void ModScreenPane::ShowText(std::string_view text) { text_->SetText(text); }

void ModLoader::Bind(Binder& bind) {
  bind.Field("Pane", Pane);
  bind.Field("NextSceneID", NextSceneID);
  bind.Field("SkipLogosID", SkipLogosID);
}

void ModLoader::OnStart() {
  Pane->HidePane();
  StartRoutine(Load());
}

Routine ModLoader::Load() {
  SaveManagerMini::Instance->LoadOptions();
  co_await ModdingManager::Instance->LoadMods(Pane);
  co_await NextFrame();
  Engine::Current().LoadScene(SaveManagerMini::Instance->showStartupLogosOption ? NextSceneID : SkipLogosID);
}

}  // namespace qm
