# Turns the scores and recipes under content/audio into Ogg files. No C++ depends on them.

find_program(NODE NAMES node nodejs REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_file(QUILLMERE_SOUND_FONT FluidR3_GM.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)

file(GLOB_RECURSE audio_inputs CONFIGURE_DEPENDS content/audio/* tools/bake/audio/*.mjs)
# The list is itself an input, so that a deleted score takes its song away.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/audio_inputs.txt CONTENT "${audio_inputs}")
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/audio.stamp
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/bake/audio/bake.mjs
    ${PROJECT_SOURCE_DIR}/content/audio ${QUILLMERE_BAKED_DIR}/audio ${QUILLMERE_SOUND_FONT}
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/audio.stamp
  DEPENDS ${audio_inputs} ${PROJECT_BINARY_DIR}/audio_inputs.txt
  COMMENT "Baking songs and sounds"
  VERBATIM)
add_custom_target(bake_audio DEPENDS ${PROJECT_BINARY_DIR}/audio.stamp)
add_dependencies(bake bake_audio)
