// Sound held in memory: Float32Arrays of interleaved frames, and the programs that make and change them.

import { execFile } from 'node:child_process';

export const RATE = 44100;

export const framesIn = (seconds) => Math.round(seconds * RATE);
const fromDecibels = (decibels) => 10 ** (decibels / 20);

/** Resolves to what the program wrote; rejects with its complaint. */
export function run(program, args, input) {
  return new Promise((resolve, reject) => {
    const child = execFile(program, args, { encoding: 'buffer', maxBuffer: 1 << 30 }, (error, stdout, stderr) =>
      error ? reject(new Error(`${stderr}`.trim() || error.message)) : resolve(stdout));
    // A program that fails stops reading; its exit status tells why.
    child.stdin.on('error', () => {});
    child.stdin.end(input);
  });
}

export const fromBytes = (bytes) => new Float32Array(new Uint8Array(bytes).buffer);
const toBytes = (samples) => Buffer.from(samples.buffer, samples.byteOffset, samples.byteLength);
const rawFormat = (channels) => ['-t', 'f32', '-r', `${RATE}`, '-c', `${channels}`];

/** Runs sox effects over `samples`, or over nothing when the first of them is `synth`. */
export async function sox(samples, channels, effects) {
  const source = samples ? [...rawFormat(channels), '-'] : ['-r', `${RATE}`, '-c', `${channels}`, '-n'];
  const args = ['-R', '-V1', ...source, ...rawFormat(channels), '-', ...effects];
  return fromBytes(await run('sox', args, samples && toBytes(samples)));
}

export async function writeOgg(samples, channels, file) {
  await run('sox', ['-R', '-V1', ...rawFormat(channels), '-', '-t', 'ogg', '-C', '4', file], toBytes(samples));
}

export const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
export const scaled = (samples, factor) => samples.map((sample) => sample * factor);
export const toMono = (stereo) =>
  Float32Array.from({ length: stereo.length / 2 }, (_, i) => (stereo[2 * i] + stereo[2 * i + 1]) / 2);

export function withPeak(samples, peak) {
  const found = peakOf(samples);
  if (found === 0) throw new Error('it is silent');
  return scaled(samples, peak / found);
}

/** Sums `{ samples, start }` layers; `start` counts samples. */
export function mix(layers) {
  const sum = new Float32Array(Math.max(...layers.map(({ samples, start }) => start + samples.length)));
  for (const { samples, start } of layers) samples.forEach((sample, i) => (sum[start + i] += sample));
  return sum;
}

/** Brings the loudest stretch of `window` samples to `decibels` RMS, or as near as it can go without clipping. */
export function levelled(samples, decibels, window = samples.length) {
  let power = 0;
  let most = 0;
  samples.forEach((sample, i) => {
    power += sample ** 2 - (i >= window ? samples[i - window] ** 2 : 0);
    most = Math.max(most, power);
  });
  if (most === 0) throw new Error('it is silent');
  const highestPeak = fromDecibels(-1.5);
  return scaled(samples, Math.min(fromDecibels(decibels) / Math.sqrt(most / window), highestPeak / peakOf(samples)));
}

/** Cuts a mono sound where it has died away, easing both ends so that neither clicks. */
export function trimmed(samples) {
  const floor = peakOf(samples) * fromDecibels(-50);
  const end = samples.findLastIndex((sample) => Math.abs(sample) > floor) + 1;
  const [rise, fall] = [framesIn(0.001), framesIn(0.008)];
  return samples.slice(0, end).map((sample, i) => sample * Math.min(1, i / rise, (end - 1 - i) / fall));
}

/** Lays whatever rings on past `length` samples over the start, as it will be heard when the loop comes round. */
export function folded(samples, length) {
  const loop = new Float32Array(length);
  samples.forEach((sample, i) => (loop[i % length] += sample));
  return loop;
}

/** Makes a loop of a steady sound by fading its last `overlap` samples into its first. */
export function crossfaded(samples, overlap) {
  const length = samples.length - overlap;
  if (length < overlap) throw new Error('it is too short to loop');
  return samples.slice(0, length).map((sample, i) => {
    const turn = (Math.PI / 2) * (i / overlap);
    return i < overlap ? sample * Math.sin(turn) + samples[length + i] * Math.cos(turn) : sample;
  });
}
