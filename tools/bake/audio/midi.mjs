// As much of the standard MIDI file format as it takes to learn how long a tune is, and to let it ring out.

const [TEMPO, TIME_SIGNATURE] = [0x51, 0x58];

function* trackEvents(bytes) {
  let at = 0;
  const quantity = () => {
    let value = 0;
    do value = (value << 7) | (bytes[at] & 0x7f);
    while (bytes[at++] & 0x80);
    return value;
  };
  for (let tick = 0, status = 0; at < bytes.length; ) {
    tick += quantity();
    if (bytes[at] & 0x80) status = bytes[at++];
    const meta = status === 0xff ? bytes[at++] : null;
    const kind = status >> 4;
    const size = kind === 0xf ? quantity() : kind === 0xc || kind === 0xd ? 1 : 2;
    yield { tick, meta, isNote: kind === 0x8 || kind === 0x9, data: bytes.subarray(at, (at += size)) };
  }
}

function allEvents(file) {
  const events = [];
  for (let at = 14; at < file.length; ) {
    const end = at + 8 + file.readUInt32BE(at + 4);
    for (const event of trackEvents(file.subarray(at + 8, end))) events.push(event);
    at = end;
  }
  return events.sort((a, b) => a.tick - b.tick);
}

/** The tick and the second at which the last bar that holds a note ends. */
export function endOfTune(file) {
  const ticksPerQuarter = file.readUInt16BE(12);
  const events = allEvents(file);
  const lastNote = events.findLast((event) => event.isNote);
  if (!lastNote) throw new Error('it has no notes');

  const metre = events.findLast((event) => event.meta === TIME_SIGNATURE && event.tick < lastNote.tick);
  const bar = (4 * ticksPerQuarter * metre.data[0]) / 2 ** metre.data[1];
  // Notes are written a tick or two off the beat.
  const slack = ticksPerQuarter / 16;
  const firstBar = Math.floor(metre.tick / slack) * slack;
  const tick = firstBar + Math.ceil((lastNote.tick - firstBar - slack) / bar) * bar;

  const tempos = events.filter((event) => event.meta === TEMPO && event.tick < tick);
  const seconds = tempos.reduce((sum, tempo, i) => {
    const quarters = ((tempos[i + 1]?.tick ?? tick) - tempo.tick) / ticksPerQuarter;
    return sum + (quarters * tempo.data.readUIntBE(0, 3)) / 1e6;
  }, 0);
  return { tick, seconds };
}

/** Adds a silent track that lasts until `tick`, which keeps a synthesiser running that long. */
export function lastingUntil(file, tick) {
  const delay = [21, 14, 7, 0].map((shift) => ((tick >> shift) & 0x7f) | (shift ? 0x80 : 0));
  const unusedController = [0xb0, 110, 0];
  const endOfTrack = [0, 0xff, 0x2f, 0];
  const track = [...delay, ...unusedController, ...endOfTrack];
  const longer = Buffer.concat([file, Buffer.from('MTrk'), Buffer.from([0, 0, 0, track.length, ...track])]);
  const severalTracks = 1;
  longer.writeUInt16BE(severalTracks, 8);
  longer.writeUInt16BE(file.readUInt16BE(10) + 1, 10);
  return longer;
}
