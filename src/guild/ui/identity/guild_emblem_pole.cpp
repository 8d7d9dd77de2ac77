/*
 * Answers a press on the pole by restarting its "spin" state and asking the audio manager for a
 * random sound.
 */
#include "guild/ui/identity/guild_emblem_pole.h"

#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "frame/audio/audio_manager.h"

namespace qm {

void GuildEmblemPole::Bind(Binder& bind) {
  bind.Own(animator_);
  bind.Handler("ButtonPress", &GuildEmblemPole::ButtonPress);
}

void GuildEmblemPole::ButtonPress() {
  animator_->Play("spin");
  AudioManager::Instance->PlayRandomSound();
}

}  // namespace qm
