// Recipes for effects and ambiences. docs/audio.md describes the format.

import { crossfaded, framesIn, levelled, mix, scaled, sox, toMono, trimmed, withPeak } from './samples.mjs';
import { perform } from './score.mjs';

const EFFECT_DECIBELS = -20;
const AMBIENCE_DECIBELS = -32;
/** About as long as the ear takes to judge how loud a short sound is. */
const LOUDNESS_SECONDS = 0.15;
const CROSSFADE_SECONDS = 2;
const ECHO_ROOM_SECONDS = 2;
/** Filters and echoes add to a sound, so it goes into them this far below full scale. */
const HEADROOM = 0.25;

const wordsOf = (text) => text.split(/\s+/).filter(Boolean);

/** The `{ name, line, steps }` of each recipe in a file; a step is `{ text, line }`. */
export function parseRecipes(source, file) {
  const recipes = [];
  source.split('\n').forEach((written, index) => {
    const [text, line] = [written.trim(), index + 1];
    if (text === '' || text.startsWith('#')) return;
    const heading = text.match(/^\[([\w ]+)\]$/);
    if (heading) recipes.push({ name: heading[1], line, steps: [] });
    else if (recipes.length > 0) recipes.at(-1).steps.push({ text, line });
    else throw new Error(`${file}:${line}: a recipe begins with its [name]`);
  });
  return recipes;
}

function numberFrom(word) {
  if (!Number.isFinite(Number(word))) throw new Error(`expected a number, not '${word}'`);
  return Number(word);
}

async function phrase(instrument, [tempo, ...notes], channels, soundFont) {
  const abc = `X:1\nT:Phrase\nM:4/4\nL:1/8\nQ:1/4=${numberFrom(tempo)}\nK:C\n%%MIDI ${instrument}\n${notes.join(' ')}\n`;
  const { samples } = await perform(abc, soundFont);
  return channels === 1 ? toMono(samples) : samples;
}

function layerSource([kind, ...words], channels, soundFont) {
  if (kind === 'synth') return sox(null, channels, [kind, ...words]);
  if (kind === 'notes') return phrase(`program ${numberFrom(words[0])}`, words.slice(1), channels, soundFont);
  if (kind === 'drums') return phrase('channel 10', words, channels, soundFont);
  throw new Error(`a line is 'synth', 'notes', 'drums', 'finish' or 'level', not '${kind}'`);
}

async function renderLayers(text, channels, soundFont) {
  const [, starts = '0', gain = '0', source, effects] =
    text.match(/^(?:at ([\d. ]+) )?\s*(?:gain (\S+) )?\s*(.*?)(?: then (.*))?$/);
  let samples = withPeak(await layerSource(wordsOf(source), channels, soundFont), HEADROOM);
  if (effects) samples = withPeak(await sox(samples, channels, wordsOf(effects)), HEADROOM);
  samples = scaled(samples, 10 ** (numberFrom(gain) / 20));
  return wordsOf(starts).map((start) => ({ samples, start: channels * framesIn(numberFrom(start)) }));
}

/** The mixed layers, and the decibels by which the recipe asks to differ from the rest. */
async function cook(steps, channels, room, soundFont) {
  let layers = [];
  let level = 0;
  for (const { text, line } of steps) {
    const [command, ...words] = wordsOf(text);
    try {
      if (command === 'level') {
        level = numberFrom(words[0]);
      } else if (command === 'finish') {
        if (layers.length === 0) throw new Error('there is nothing to finish yet');
        const samples = await sox(withPeak(mix(layers), HEADROOM), channels, ['pad', '0', `${room}`, ...words]);
        layers = [{ samples, start: 0 }];
      } else {
        layers.push(...(await renderLayers(text, channels, soundFont)));
      }
    } catch (error) {
      throw Object.assign(error, { line });
    }
  }
  if (layers.length === 0) throw new Error('it has no layers');
  return { samples: mix(layers), level };
}

export async function renderEffect(steps, soundFont) {
  const { samples, level } = await cook(steps, 1, ECHO_ROOM_SECONDS, soundFont);
  return levelled(trimmed(samples), EFFECT_DECIBELS + level, framesIn(LOUDNESS_SECONDS));
}

export async function renderAmbience(steps, soundFont) {
  const { samples, level } = await cook(steps, 2, 0, soundFont);
  return levelled(crossfaded(samples, 2 * framesIn(CROSSFADE_SECONDS)), AMBIENCE_DECIBELS + level);
}
