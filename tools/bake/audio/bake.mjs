// Bakes every score and recipe to Ogg: node bake.mjs CONTENT_FOLDER OUTPUT_FOLDER SOUND_FONT
//
// Each clip is kept in the user's cache under a digest of what it is made from, so only a changed clip is rendered
// again, and all build folders share the work.

import { createHash } from 'node:crypto';
import fs from 'node:fs';
import { cpus, homedir } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { parseRecipes, renderAmbience, renderEffect } from './recipe.mjs';
import { writeOgg } from './samples.mjs';
import { renderSong } from './score.mjs';

const [contentFolder, outputFolder, soundFont] = process.argv.slice(2);
const cacheFolder = join(process.env.XDG_CACHE_HOME || join(homedir(), '.cache'), 'quillmere-build', 'audio');

const filesIn = (folder, extension) =>
  (fs.existsSync(folder) ? fs.readdirSync(folder) : [])
    .filter((name) => name.endsWith(extension))
    .sort()
    .map((name) => join(folder, name));
const readText = (file) => fs.readFileSync(file, 'utf8');
const bakerSource = filesIn(dirname(fileURLToPath(import.meta.url)), '.mjs').map(readText).join();

function songClips() {
  return filesIn(join(contentFolder, 'scores'), '.abc').map((file) => {
    const source = readText(file);
    const render = () => renderSong(source, soundFont);
    return { kind: 'songs', name: basename(file, '.abc'), file, line: 1, channels: 2, source, render };
  });
}

function recipeClips(kind, channels, renderSteps) {
  return filesIn(join(contentFolder, kind), '.recipes').flatMap((file) =>
    parseRecipes(readText(file), file).map(({ name, line, steps }) => {
      const source = steps.map((step) => step.text).join('\n');
      return { kind, name, file, line, channels, source, render: () => renderSteps(steps, soundFont) };
    }));
}

async function cachedOgg({ kind, source, channels, render }) {
  const digest = createHash('sha256').update([bakerSource, soundFont, kind, source].join('\0')).digest('hex');
  const ogg = join(cacheFolder, `${digest}.ogg`);
  if (!fs.existsSync(ogg)) {
    const unfinished = join(fs.mkdtempSync(`${ogg}-`), 'clip.ogg');
    try {
      await writeOgg(await render(), channels, unfinished);
      fs.renameSync(unfinished, ogg);
    } finally {
      fs.rmSync(dirname(unfinished), { recursive: true });
    }
  }
  return ogg;
}

async function bakeAll(clips) {
  const baked = new Set();
  const bakeOne = async (clip) => {
    const output = join(outputFolder, clip.kind, `${clip.name.toLowerCase().replaceAll(' ', '_')}.ogg`);
    if (baked.has(output)) throw new Error('another recipe has this name');
    baked.add(output);
    const ogg = await cachedOgg(clip);
    fs.mkdirSync(dirname(output), { recursive: true });
    fs.copyFileSync(ogg, output);
  };
  const work = async () => {
    for (let clip; (clip = clips.shift()); ) {
      await bakeOne(clip).catch((error) => fail(`${clip.file}:${error.line ?? clip.line}: ${clip.name}: ${error.message}`));
    }
  };
  fs.mkdirSync(cacheFolder, { recursive: true });
  await Promise.all(Array.from({ length: Math.max(1, cpus().length >> 1) }, work));
  return baked;
}

function fail(message) {
  console.error(`error: ${message}`);
  process.exitCode = 1;
}

try {
  const baked = await bakeAll([
    ...songClips(),
    ...recipeClips('ambiences', 2, renderAmbience),
    ...recipeClips('effects', 1, renderEffect),
  ]);
  for (const kind of ['songs', 'ambiences', 'effects']) {
    for (const file of filesIn(join(outputFolder, kind), '.ogg')) if (!baked.has(file)) fs.rmSync(file);
  }
} catch (error) {
  fail(error.message);
}
