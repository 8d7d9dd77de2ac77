// Plays ABC notation on a General MIDI sound font.

import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { endOfTune, lastingUntil } from './midi.mjs';
import { RATE, folded, framesIn, fromBytes, levelled, run } from './samples.mjs';

const SONG_DECIBELS = -20;
const RING_OUT_SECONDS = 4;
const HALL = ['synth.reverb.room-size=0.6', 'synth.reverb.damp=0.4', 'synth.reverb.level=0.7'];

async function toMidi(abc, folder, strict) {
  await writeFile(join(folder, 'tune.abc'), abc);
  // abc2midi reports mistakes on stdout, and succeeds all the same.
  const report = `${await run('abc2midi', [join(folder, 'tune.abc'), '-o', join(folder, 'tune.mid')])}`;
  const mistakes = report.match(strict ? /^(Error|Warning).*$/gm : /^Error.*$/gm);
  if (mistakes) throw new Error(mistakes.join('\n'));
  return readFile(join(folder, 'tune.mid'));
}

/** Stereo samples, and the seconds to the end of the last bar. `strict` also refuses bars of the wrong length. */
export async function perform(abc, soundFont, { strict = false, reverb = false } = {}) {
  const folder = await mkdtemp(join(tmpdir(), 'quillmere-'));
  try {
    const midi = await toMidi(abc, folder, strict);
    const { tick, seconds } = endOfTune(midi);
    await writeFile(join(folder, 'tune.mid'), lastingUntil(midi, Math.ceil(tick * (1 + RING_OUT_SECONDS / seconds))));
    const settings = ['synth.dynamic-sample-loading=1', 'synth.lock-memory=0', ...HALL].flatMap((one) => ['-o', one]);
    await run('fluidsynth', ['-niq', '-C', '0', '-R', reverb ? '1' : '0', '-r', `${RATE}`, ...settings, '-T', 'raw',
      '-O', 'float', '-F', join(folder, 'tune.raw'), soundFont, join(folder, 'tune.mid')]);
    return { samples: fromBytes(await readFile(join(folder, 'tune.raw'))), seconds };
  } finally {
    await rm(folder, { recursive: true });
  }
}

export async function renderSong(abc, soundFont) {
  const { samples, seconds } = await perform(abc, soundFont, { strict: true, reverb: true });
  return levelled(folded(samples, 2 * framesIn(seconds)), SONG_DECIBELS);
}
